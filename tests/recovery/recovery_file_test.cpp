/*
 * Checks that recoveryFileBytes() and parseRecoveryFile() are inverses, and that the parser
 * refuses damaged bytes. The parser fills the copy it is given and returns nothing on success, or
 * the reason for a refusal. The tests therefore start from a target holding other values: after a
 * success each field must have come from the file, and after a refusal the target must be
 * unchanged. The damaged inputs are made from one good file, mostly by a single edit or cut.
 */
#include <gtest/gtest.h>

#include <functional>

#include "formats/project_file.h"
#include "file_helpers.h"
#include "formats/recovery_file.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

Document drawnDocument() {
    Document doc = variedCells(5, 3);
    // Eight bytes a glyph put row 2 of glyph 7 at index 58. Glyphs, cells and border all get drawn
    // values, so a part lost on the way shows up.
    doc.SIMBOL[8 * 7 + 2] = 0x5A;
    doc.BORDER = RED_COLOR_BRIGHT;
    return doc;
}

// The Cyrillic letters make the name longer in bytes than in characters: 26 characters take 37
// bytes in UTF-8. A length counted in characters would put the screen at the wrong offset.
const RecoveryCopy SAMPLE{{Screen{.document = drawnDocument()}}, QStringLiteral("/home/ann/Экраны/титул.zxt"), true};

TEST(RecoveryFileTest, EveryPartComesBack) {
    for (const RecoveryCopy& written : {SAMPLE, RecoveryCopy{{Screen{.document = Document()}}, "", true},
                                        RecoveryCopy{{Screen{.document = drawnDocument()}}, "/tmp/saved.zxt", false}}) {
        SCOPED_TRACE(written.fileName.toStdString());
        // The unsaved flag starts as the opposite of the written one, so a parser that left it
        // alone would fail the comparison.
        RecoveryCopy read{{Screen{.document = Document()}}, "other", !written.unsaved};
        EXPECT_EQ(parseRecoveryFile(recoveryFileBytes(written), read), std::nullopt);
        EXPECT_EQ(read, written);
    }
}

TEST(RecoveryFileTest, KeepsTheCurrentScreenAndOldCopiesComeBackAtTheFirst) {
    const RecoveryCopy several{Screens(3), QStringLiteral("/tmp/three.zxt"), true, 2};
    RecoveryCopy read;
    EXPECT_EQ(parseRecoveryFile(recoveryFileBytes(several), read), std::nullopt);
    EXPECT_EQ(read, several);

    // Copies written before the current screen was kept hold the unsaved flag alone in
    // the flags word, as every copy of the first screen still does.
    for (const char* seed : {"named.recovery", "untitled.recovery"}) {
        SCOPED_TRACE(seed);
        const QByteArray old = fileBytes(QStringLiteral(MOSAIKON_TEST_DATA "/../../fuzz/seeds/recovery_file_fuzz/") + seed);
        ASSERT_FALSE(old.isEmpty());
        // Starts at screen 1, so the 0 expected below has to be set by the parser.
        RecoveryCopy fromOld{Screens(2), "", true, 1};
        EXPECT_EQ(parseRecoveryFile(old, fromOld), std::nullopt);
        EXPECT_EQ(fromOld.currentScreen, 0);
        EXPECT_EQ(recoveryFileBytes(fromOld), old);
    }

    // A current screen past the last is refused, as no editor writes it.
    RecoveryCopy kept{Screens(1), "kept", false};
    // Two screens have the indexes 0 and 1, so 2 is the first value past the end.
    const std::optional<QString> reason =
        parseRecoveryFile(recoveryFileBytes(RecoveryCopy{Screens(2), "", true, 2}), kept);
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains("contradict")) << reason->toStdString();
    EXPECT_EQ(kept, (RecoveryCopy{Screens(1), "kept", false}));
}

// The screen inside is the project file's bytes, so the two formats never drift apart.
TEST(RecoveryFileTest, HoldsTheProjectFileAfterTheName) {
    const QByteArray bytes = recoveryFileBytes(SAMPLE);
    const QByteArray name = SAMPLE.fileName.toUtf8();
    EXPECT_TRUE(bytes.startsWith("MOSAIKRC"));
    // With the 37-byte name of SAMPLE, the name fills bytes 24 to 60, the project file starts at
    // 61, and four bytes follow it.
    EXPECT_EQ(bytes.sliced(24, name.size()), name);
    EXPECT_EQ(bytes.sliced(24 + name.size(), PROJECT_FILE_SIZE), projectBytes(SAMPLE.screens[0].document));
    EXPECT_EQ(bytes.size(), 24 + name.size() + PROJECT_FILE_SIZE + 4);
}

TEST(RecoveryFileTest, DamagedFileIsRefusedWithItsReason) {
    const QByteArray good = recoveryFileBytes(SAMPLE);
    // Edits a copy and leaves the stored checksum as it was. The case with a later version must
    // still be refused for its version, not its checksum.
    const auto edited = [&](const std::function<void(QByteArray&)>& edit) {
        QByteArray bytes = good;
        edit(bytes);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } CASES[] = {
        {"empty", QByteArray(), "not a recovery file"},
        {"a project file", projectBytes(SAMPLE.screens[0].document), "not a recovery file"},
        {"wrong magic", edited([](QByteArray& b) { b[0] = 'm'; }), "not a recovery file"},
        {"only the magic", good.first(8), "cut short"},
        {"cut in the header", good.first(20), "cut short"},
        {"cut in the screen", good.first(good.size() / 2), "cut short"},
        {"last byte missing", good.chopped(1), "cut short"},
        {"a byte too many", good + '\0', "cut short or too long"},
        {"later version", edited([](QByteArray& b) { b[8] = 2; }), "unknown version 2"},
        {"byte changed in the name", edited([](QByteArray& b) { b[30] = static_cast<char>(b[30] ^ 1); }), "checksum"},
        {"byte changed in the cells", edited([](QByteArray& b) { b[b.size() - 900] = 'x'; }), "checksum"},
        {"two bytes swapped", edited([](QByteArray& b) { std::swap(b[1200], b[1201]); }), "checksum"},
        {"checksum changed", edited([](QByteArray& b) { b[b.size() - 1] = static_cast<char>(b[b.size() - 1] ^ 0x80); }),
         "checksum"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        // Guards the table itself: swapping two equal bytes, or writing an 'x' over an 'x', would
        // damage nothing.
        ASSERT_NE(c.bytes, good);
        RecoveryCopy read{{Screen{.document = Document()}}, "kept", false};
        const std::optional<QString> reason = parseRecoveryFile(c.bytes, read);
        ASSERT_TRUE(reason.has_value());
        EXPECT_TRUE(reason->contains(QLatin1String(c.reason))) << reason->toStdString();
        EXPECT_EQ(read, (RecoveryCopy{{Screen{.document = Document()}}, "kept", false}));
    }
}

}  // namespace
}  // namespace mosaikon
