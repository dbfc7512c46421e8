// The ZX0-packed screen dump: written through the format table, it unpacks to the screen dump and
// imports back; damaged or wrong-sized packed data is refused with its reason.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/file_formats.h"
#include "formats/packed_screen.h"
#include "formats/screen_bytes.h"
#include "formats/screen_dump.h"
#include "formats/zx0.h"
#include "sample_screens.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

// The import kind comes from the name alone, so a .zx0 name takes the data to the same import
// whatever its bytes are.
ImportResult imported(const QByteArray& bytes, const QString& name) {
    return importBytes(bytes, importKindOf(name), name, Document().SIMBOL, {});
}

TEST(PackedScreen, ExportImportsBackAsTheSameScreen) {
    QTemporaryDir dir;
    Document text;
    // A result that tests as false means the project was read; otherwise the test stops here.
    ASSERT_FALSE(parseProject(sourceFile("tests/data/loader_screen.zxt"), text));
    for (const Document& doc : {variedCells(1, 37), text, Document()}) {
        const QString name = dir.filePath("title.zx0");
        const FileFormat* format = exportFormatFor(name);
        ASSERT_NE(format, nullptr);
        const WriteResult written = format->write(name, doc);
        ASSERT_TRUE(written.ok);
        const QByteArray packed = fileBytes(name);
        EXPECT_EQ(written.detail, QStringLiteral("6,912 bytes packed into %1").arg(groupedNumber(packed.size())));
        // The dump's 6912 bytes must shrink below a quarter, 1728, for each of the three
        // documents.
        EXPECT_LT(packed.size(), SCREEN_DUMP_SIZE / 4);

        const ImportResult result = imported(packed, name);
        ASSERT_TRUE(result.screen) << result.message.toStdString();
        // The dumps are compared, not the documents: pixels and attributes are all that a packed
        // screen carries.
        EXPECT_EQ(screenDumpBytes(withImportedScreen(Document(), *result.screen)), screenDumpBytes(doc));
    }
}

TEST(PackedScreen, DamagedOrWrongSizedDataIsRefused) {
    const QByteArray whole = packedScreenBytes(variedCells(1, 37));
    // Packs bytes of any number, so a case can hold a sound ZX0 stream whose contents have the
    // wrong size.
    const auto pack = [](const QByteArray& bytes) { return packedWithZx0(bytes); };
    // 6913 bytes, one more than a dump, are refused as damage, while 100 bytes unpack in full and
    // are refused afterwards for their number, which the message can therefore give. The added
    // zero byte shows that the file must end where its stream ends.
    const struct {
        const char* what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"cut short", whole.first(whole.size() - 3),
         "The packed screen is damaged: its ZX0 data does not unpack to a screen dump"},
        {"a byte after the end", whole + '\0', "The packed screen is damaged: its ZX0 data does not unpack to a screen dump"},
        {"more than a screen", pack(QByteArray(SCREEN_DUMP_SIZE + 1, 'x')),
         "The packed screen is damaged: its ZX0 data does not unpack to a screen dump"},
        {"a short dump", pack(QByteArray(100, 'x')),
         "The packed screen unpacks to 100 bytes; a screen dump has 6912 (or 6144) bytes"},
        {"empty", {}, "The file is empty"},
    };
    for (const auto& c : cases) {
        const ImportResult result = imported(c.bytes, "title.zx0");
        EXPECT_FALSE(result.screen) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
    }
    // A dump without attributes is a screen dump too.
    EXPECT_TRUE(imported(pack(screenDumpBytes(Document()).first(SCREEN_PIXEL_BYTES)), "title.zx0").screen);
}

}  // namespace
}  // namespace mosaikon
