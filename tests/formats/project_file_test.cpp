/*
 * Pins down the 2452-byte project format and what the reader does with damaged input. The layout
 * relied on throughout is the magic at 0, the file's length at 8, 896 character set bytes at 12,
 * 768 symbol codes at 908, 768 attributes at 1676, the border at 2444 and the checksum at 2448,
 * with numbers stored lowest byte first. Most tests take bytes from projectBytes, change some,
 * write them to a temporary directory and read them back through OPENFILE. A file that is not
 * accepted must leave the caller's document untouched.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <thread>

#include "file_helpers.h"
#include "formats/project_file.h"
#include "formats/screens_file.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Overwrites four bytes in place, lowest first, so the array must already reach at + 4. 2552
// (0x9F8) becomes F8 09 00 00.
void putLE32(QByteArray& bytes, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> 8 * i);
}

// Recomputes the checksum after a test has changed the summed area.
void fixChecksum(QByteArray& bytes) {
    std::uint32_t sum = 0;
    // The sum covers the character set, codes and attributes, bytes 12 to 2443; the length and the
    // border lie outside it. The cast matters where char is signed, as 0xFF would otherwise count
    // as -1.
    for (int p = 12; p < 2444; ++p) sum += static_cast<std::uint8_t>(bytes[p]);
    putLE32(bytes, 2448, sum);
}

// A document unlike the fresh one in every part the file holds.
Document sampleDocument() {
    Document doc = variedCells(1, 7);  // every attribute byte, FLASH included
    for (int row = 0; row < 8; ++row) doc.SIMBOL[8 * 33 + row] = static_cast<std::uint8_t>(0x81 + row);  // glyph "A"
    // The fourth byte and the sign bit are in use, so keeping only 24 bits of the border would
    // fail the round trip.
    doc.BORDER = static_cast<std::int32_t>(0x89ABCDEF);  // not a palette colour: stored raw
    return doc;
}

class ProjectFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(ProjectFileTest, FreshDocumentGivesTheWorkedExample) {
    const QByteArray bytes = projectBytes(Document());
    ASSERT_EQ(bytes.size(), 2452);
    EXPECT_EQ(bytes.first(12), QByteArray("ZX_TESRA") + hex("94090000"));
    EXPECT_EQ(bytes.sliced(908, 768), QByteArray(768, '\0'));
    EXPECT_EQ(bytes.sliced(1676, 768), QByteArray(768, '\x78'));
    // The border 0xD7D7D7, then the sum 0x20E47 = 134727: 768 attributes of 120 make 92160, the
    // zero codes add nothing, and the character set gives the other 42567.
    EXPECT_EQ(bytes.sliced(2444), hex("D7D7D700" "470E0200"));

    ASSERT_TRUE(SAVESFILE(path("fresh.zxt"), Document()).ok);
    EXPECT_EQ(fileBytes(path("fresh.zxt")), bytes);
}

TEST_F(ProjectFileTest, StoresCellsColumnByColumnAndBorderAsRawValue) {
    Document doc;
    doc.SIMBOL_NEW[cellIndex(1, 0)] = 5;
    doc.ATRIBUT_NEW[cellIndex(0, 1)] = 0xC5;
    doc.BORDER = BLUE_COLOR_NORMAL;
    const QByteArray bytes = projectBytes(doc);
    // A cell is stored at 24 * column + row within its table, so column 1, row 0 lands 24 bytes
    // in, and column 0, row 1 only one byte in.
    EXPECT_EQ(bytes[908 + 24], 5);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[1676 + 1]), 0xC5);
    EXPECT_EQ(bytes.sliced(2444, 4), hex("0000D700"));
}

TEST_F(ProjectFileTest, SaveThenOpenGivesTheDocumentBack) {
    const Document saved = sampleDocument();
    ASSERT_TRUE(SAVESFILE(path("sample.zxt"), saved).ok);
    EXPECT_EQ(fileBytes(path("sample.zxt")).size(), 2452);

    Document opened;
    const ReadResult result = OPENFILE(path("sample.zxt"), opened);
    EXPECT_EQ(result.status, ReadStatus::Accepted);
    EXPECT_TRUE(result.reason.isEmpty());
    EXPECT_EQ(opened, saved);
}

TEST_F(ProjectFileTest, SaveReplacesALongerFileCompletely) {
    // Any of the old 10000 bytes left behind the new 2452 would make the size disagree with the
    // recorded length, and the saved project would be refused.
    ASSERT_TRUE(writeBytes(path("old.zxt"), QByteArray(10000, 'x')));
    ASSERT_TRUE(SAVESFILE(path("old.zxt"), Document()).ok);
    EXPECT_EQ(fileBytes(path("old.zxt")), projectBytes(Document()));
}

TEST_F(ProjectFileTest, LongerFileWithMatchingLengthIsReadFromTheUsualOffsets) {
    const Document saved = sampleDocument();
    QByteArray bytes = projectBytes(saved) + QByteArray(100, '\xFF');
    // The recorded length must equal the real size, 2452 + 100. It lies before the summed area, so
    // the checksum still holds. The border and checksum are read at 2444 and 2448, not counted
    // back from the end.
    putLE32(bytes, 8, 2552);
    ASSERT_TRUE(writeBytes(path("long.zxt"), bytes));

    Document opened;
    const ReadResult result = OPENFILE(path("long.zxt"), opened);
    EXPECT_EQ(result.status, ReadStatus::Accepted);
    EXPECT_TRUE(result.reason.isEmpty());
    EXPECT_EQ(opened, saved);
}

TEST_F(ProjectFileTest, RejectedFilesLeaveTheDocumentAsItWas) {
    const QByteArray valid = projectBytes(sampleDocument());
    // Edits a copy, so that every case starts from the same valid bytes.
    const auto edited = [&valid](const std::function<void(QByteArray&)>& edit) {
        QByteArray bytes = valid;
        edit(bytes);
        return bytes;
    };
    // With matchingLength the length field agrees with the shortened file, leaving the size itself
    // as the reason to refuse it. This needs a size of at least 12, where the field ends.
    const auto truncated = [&valid](int size, bool matchingLength) {
        QByteArray bytes = valid.first(size);
        if (matchingLength) putLE32(bytes, 8, size);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    // The messages also fix which fault is named first. The magic goes before the size, so five
    // bytes of it are "not a project" while all eight are "cut short"; the size goes before the
    // length field, so 500 bytes that record 2452 are "cut short" and not "damaged". The symbol
    // cases repair the checksum, leaving the code as the only fault. Offset 767 in the cells is 24
    // * 31 + 23, hence column 31, row 23.
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("the file is empty")},
        {"five bytes of the magic", "ZX_TE", QStringLiteral("not a Mosaikon project (it starts with \u201CZX_TE\u201D)")},
        {"eight bytes, not the magic", "ZX_TESRB",
         QStringLiteral("not a Mosaikon project (it starts with \u201CZX_TESRB\u201D)")},
        {"a screen dump", QByteArray(6912, 0),
         QStringLiteral("not a Mosaikon project (it starts with the bytes 00 00 00 00 00 00 00 00)")},
        {"a project of several screens", projectBytes({Screen{}, Screen{}}),
         QStringLiteral("a project of several screens, where a project of one screen is needed")},
        {"the magic alone", "ZX_TESRA", QStringLiteral("the file is cut short: 8 of the 2452 bytes of a project")},
        {"ten bytes with the magic", valid.first(10), QStringLiteral("the file is cut short: 10 of the 2452 bytes of a project")},
        {"twelve bytes, length 12", truncated(12, true), QStringLiteral("the file is cut short: 12 of the 2452 bytes of a project")},
        {"twelve bytes, length 2452", valid.first(12), QStringLiteral("the file is cut short: 12 of the 2452 bytes of a project")},
        {"wrong magic", edited([](QByteArray& b) { b[0] = 'z'; }),
         QStringLiteral("not a Mosaikon project (it starts with \u201CzX_TESRA\u201D)")},
        {"length field one less", edited([](QByteArray& b) { putLE32(b, 8, 2451); }), QStringLiteral("the file is damaged: it has 2452 bytes but records 2451")},
        {"length field one more", edited([](QByteArray& b) { putLE32(b, 8, 2453); }), QStringLiteral("the file is damaged: it has 2452 bytes but records 2453")},
        {"one byte appended", valid + '\0', QStringLiteral("the file is damaged: it has 2453 bytes but records 2452")},
        {"cut in the character set", truncated(500, false), QStringLiteral("the file is cut short: 500 of the 2452 bytes of a project")},
        {"cut in the cells, length matching", truncated(1000, true), QStringLiteral("the file is cut short: 1000 of the 2452 bytes of a project")},
        {"cut in the attributes, length matching", truncated(2000, true), QStringLiteral("the file is cut short: 2000 of the 2452 bytes of a project")},
        {"cut in the border, length matching", truncated(2446, true), QStringLiteral("the file is cut short: 2446 of the 2452 bytes of a project")},
        {"last byte missing", truncated(2451, false), QStringLiteral("the file is cut short: 2451 of the 2452 bytes of a project")},
        {"last byte missing, length matching", truncated(2451, true), QStringLiteral("the file is cut short: 2451 of the 2452 bytes of a project")},
        {"character set byte changed", edited([](QByteArray& b) { b[12] = '\x55'; }), QStringLiteral("the file is damaged: its checksum does not match its contents")},
        {"cell byte changed", edited([](QByteArray& b) { b[1000] = 3; }), QStringLiteral("the file is damaged: its checksum does not match its contents")},
        {"attribute byte changed", edited([](QByteArray& b) { b[2443] ^= 1; }), QStringLiteral("the file is damaged: its checksum does not match its contents")},
        {"checksum changed", edited([](QByteArray& b) { b[2451] = 1; }), QStringLiteral("the file is damaged: its checksum does not match its contents")},
        {"symbol code 112", edited([](QByteArray& b) { b[908 + 767] = 112; fixChecksum(b); }),
         QStringLiteral("the file is damaged: the cell at column 31, row 23 holds symbol 112, past the last (111)")},
        {"symbol code 255", edited([](QByteArray& b) { b[908] = '\xFF'; fixChecksum(b); }),
         QStringLiteral("the file is damaged: the cell at column 0, row 0 holds symbol 255, past the last (111)")},
    };

    // Unlike both a fresh document and the one in the files, so that a reader which reset it or
    // filled part of it would be noticed.
    Document before;
    before.SIMBOL_NEW.fill(7);
    before.BORDER = RED_COLOR_BRIGHT;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(path("bad.zxt"), c.bytes));
        Document doc = before;
        const ReadResult result = OPENFILE(path("bad.zxt"), doc);
        EXPECT_EQ(result.status, ReadStatus::Rejected);
        EXPECT_EQ(result.reason, c.message);
        EXPECT_EQ(doc, before);

        // The bytes alone, without a file, must be refused in the same words.
        Document parsed = before;
        EXPECT_EQ(parseProject(c.bytes, parsed), c.message);
        EXPECT_EQ(parsed, before);
    }
}

// A missing file and a folder offer no bytes to judge, so the status is Unreadable, not Rejected,
// and the reason must not blame the format.
TEST_F(ProjectFileTest, UnreadableFileShowsNoFormatMessage) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zxt"));
    for (const QString& name : {path("missing.zxt"), path("folder.zxt")}) {
        SCOPED_TRACE(name.toStdString());
        Document doc;
        doc.BORDER = RED_COLOR_BRIGHT;
        const Document before = doc;
        const ReadResult result = OPENFILE(name, doc);
        EXPECT_EQ(result.status, ReadStatus::Unreadable);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_FALSE(result.reason.startsWith("not a Mosaikon project"));
        EXPECT_EQ(doc, before);
    }
}

// A pipe has no size of its own; its length is what can be read from it.
TEST_F(ProjectFileTest, ReadsAProjectFileFromAPipe) {
    const QString fifo = path("pipe.zxt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << std::strerror(errno);
    const Document saved = sampleDocument();
    // Opening a pipe for reading normally waits until someone opens it for writing, and the other
    // way round, so writing and reading from one thread would hang.
    std::thread writer([&] { writeBytes(fifo, projectBytes(saved)); });
    Document opened;
    const ReadResult result = OPENFILE(fifo, opened);
    // Joined before the checks: the thread uses fifo and saved by reference, and destroying a
    // std::thread that is still joinable ends the program.
    writer.join();
    EXPECT_EQ(result.status, ReadStatus::Accepted) << result.reason.toStdString();
    EXPECT_EQ(opened, saved);
}

}  // namespace
}  // namespace mosaikon
