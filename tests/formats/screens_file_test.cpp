/*
 * Checks the project file that holds several screens, both by round trip and by walking its bytes.
 * After a 16-byte header of magic, version and count comes one record per screen: a two-byte
 * delay, a name length, the name and a complete one-screen project; a CRC-32 ends the file. The
 * helpers build screens that can be told apart and renew the CRC after a deliberate change. A list
 * of one screen is written in the plain one-screen format instead.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/project_file.h"
#include "formats/screens_file.h"

namespace mosaikon {
namespace {

// Screen i differs from every other in cells, attributes, border and glyphs.
Screen sampleScreen(int i) {
    Screen screen;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        screen.document.SIMBOL_NEW[K] = static_cast<std::uint8_t>((K + i) % GLYPHS);
        screen.document.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(K * 7 + i);
    }
    // The first row of glyph 33 holds i itself, which stays distinct for all 256 screens of the
    // largest project.
    screen.document.SIMBOL[8 * 33] = static_cast<std::uint8_t>(i);
    screen.document.BORDER = static_cast<std::int32_t>(i % 8);
    // Every third screen, from 0 on, has no name, so records with a name length of zero are
    // covered too.
    screen.name = i % 3 == 0 ? QString() : QStringLiteral("Кадр %1").arg(i);
    // The remainder is taken before the 1 is added, so the delay runs from 1 to MAX_DELAY and is
    // never the 0 that the reader refuses.
    screen.delay = 1 + i * 257 % MAX_DELAY;
    return screen;
}

Screens sampleScreens(int count) {
    Screens screens;
    for (int i = 0; i < count; ++i) screens.push_back(sampleScreen(i));
    return screens;
}

// Overwrites four existing bytes, lowest first: 257 becomes 01 01 00 00.
void putLE32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> 8 * i);
}

// The CRC-32 of zip and PNG, bit by bit, apart from the code under test.
std::uint32_t crc32Of(QByteArrayView bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) {
        // Without the cast a negative char would be sign-extended and flip the upper 24 bits as
        // well.
        c ^= static_cast<std::uint8_t>(b);
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ c >> 1 : c >> 1;
    }
    return ~c;
}

// Recomputes the CRC after a test changed the bytes before it.
QByteArray withCrc(QByteArray bytes) {
    // The last four bytes are replaced whatever they held, so the input needs at least four.
    const qsizetype at = bytes.size() - 4;
    putLE32(bytes, at, crc32Of(QByteArrayView(bytes).first(at)));
    return bytes;
}

TEST(ScreensFileTest, RoundTripOfTwoAndOfEveryScreenAProjectHolds) {
    QTemporaryDir dir;
    for (const int count : {2, MAX_SCREENS}) {
        SCOPED_TRACE(count);
        const Screens written = sampleScreens(count);
        const QString name = dir.filePath(QStringLiteral("%1.zxt").arg(count));
        ASSERT_TRUE(SAVESFILE(name, written).ok);
        const QByteArray bytes = fileBytes(name);
        // Numbers are stored low byte first: version 1, then the count, where 256 reads 00 01 00
        // 00. That literal is tied to the value of MAX_SCREENS.
        EXPECT_EQ(bytes.first(16), QByteArray("ZX_SCRNS") + QByteArray::fromHex("01000000") +
                                       QByteArray::fromHex(count == 2 ? "02000000" : "00010000"));
        Screens read;
        ASSERT_EQ(OPENFILE(name, read).status, ReadStatus::Accepted);
        EXPECT_EQ(read, written);
    }
}

TEST(ScreensFileTest, OneScreenIsTheOneScreenFileByteForByte) {
    Screen only = sampleScreen(4);  // its name and delay have no place in that file
    EXPECT_EQ(projectBytes({only}), projectBytes(only.document));
    Screens read;
    ASSERT_EQ(parseProject(projectBytes(only.document), read), std::nullopt);
    // The reader fills in an empty name and the default delay, so the expected screen takes these
    // before the comparison.
    only.name.clear();
    only.delay = DEFAULT_DELAY;
    EXPECT_EQ(read, Screens{only});
}

TEST(ScreensFileTest, EveryRecordCutOutOpensAsAOneScreenProject) {
    const Screens screens = sampleScreens(5);
    const QByteArray bytes = projectBytes(screens);
    qsizetype at = 16;
    for (const Screen& screen : screens) {
        const qsizetype nameSize = static_cast<std::uint8_t>(bytes[at + 2]);
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8, screen.delay);
        Document cut;
        EXPECT_EQ(parseProject(bytes.sliced(at + 3 + nameSize, PROJECT_FILE_SIZE), cut), std::nullopt);
        EXPECT_EQ(cut, screen.document);
        // The 3 is the two delay bytes and the name length byte.
        at += 3 + nameSize + PROJECT_FILE_SIZE;
    }
    // After the last record only the four CRC bytes may remain.
    EXPECT_EQ(at + 4, bytes.size());
    EXPECT_EQ(withCrc(bytes), bytes);
}

TEST(ScreensFileTest, DamagedFilesAreRefusedWithTheirReason) {
    const Screens screens = sampleScreens(3);
    const QByteArray good = projectBytes(screens);
    const qsizetype second = 16 + 3 + PROJECT_FILE_SIZE;  // screen 0 has no name
    // Skips the delay, the length byte and the name of the second record to reach the project
    // inside it. Messages count screens from 1, so this one is screen 2.
    const qsizetype secondProject = second + 3 + static_cast<std::uint8_t>(good[second + 2]);
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    // Apart from the header-only and bad CRC cases, each damaged file gets a fresh CRC, so that
    // the checksum does not hide the check being tested. In the long case the 7 surplus bytes are
    // the old CRC and three zeros; the last four zeros become the new CRC.
    const Case cases[] = {
        {"wrong magic", withCrc(QByteArray(good).replace(0, 8, "ZX_SCRNZ")), "not a Mosaikon project"},
        {"version 2", withCrc([&] { QByteArray b = good; putLE32(b, 8, 2); return b; }()), "version 2"},
        {"one screen", withCrc([&] { QByteArray b = good; putLE32(b, 12, 1); return b; }()), "records 1 screens"},
        {"257 screens", withCrc([&] { QByteArray b = good; putLE32(b, 12, 257); return b; }()), "records 257 screens"},
        {"cut short", withCrc(good.first(good.size() - 100)), "cut short in screen 3"},
        {"header only", good.first(10), "cut short"},
        {"long", withCrc(good + QByteArray(7, '\0')), "7 bytes follow its last screen"},
        {"bad crc", [&] { QByteArray b = good; b[good.size() - 1] = static_cast<char>(b[good.size() - 1] ^ 1); return b; }(),
         "checksum does not match"},
        {"name over 64 bytes", withCrc([&] { QByteArray b = good; b[second + 2] = 65; return b; }()), "65 bytes long, over 64"},
        {"record refused", withCrc([&] { QByteArray b = good; b[secondProject + 2] = 'x'; return b; }()), "screen 2: "},
        {"delay 0", withCrc([&] { QByteArray b = good; b[second] = 0; b[second + 1] = 0; return b; }()),
         "screen 2 has a delay of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused file must leave the caller's screens as they were, so the list starts with
        // known content and is compared at the end.
        Screens untouched = sampleScreens(1);
        const std::optional<QString> reason = parseProject(c.bytes, untouched);
        ASSERT_TRUE(reason.has_value());
        EXPECT_TRUE(reason->contains(QLatin1String(c.reason))) << reason->toStdString();
        EXPECT_FALSE(reason->contains('\n'));
        EXPECT_EQ(untouched, sampleScreens(1));
    }
}

}  // namespace
}  // namespace mosaikon
