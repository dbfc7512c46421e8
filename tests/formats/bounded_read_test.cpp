// Whole files, pipes and standard input read within a limit: a file that tells its
// size is refused by it before any byte is read, a pipe after limit + 1 bytes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "formats/bounded_read.h"
#include "formats/screen_import.h"

namespace mosaikon {
namespace {

constexpr qint64 LIMIT = 1000;
const QString TOO_LARGE = QStringLiteral("too large");

QByteArray counting(qint64 size) {
    QByteArray bytes(size, 0);
    for (qint64 i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7);
    return bytes;
}

TEST(BoundedReadTest, AFileIsRefusedByItsSizeAndAPipeAfterOneByteTooMany) {
    QTemporaryDir dir;
    struct Case {
        bool pipe;
        qint64 size;
    };
    for (const Case c : {Case{false, 0}, Case{false, LIMIT}, Case{false, LIMIT + 1}, Case{false, 5 * LIMIT},
                         Case{true, 0}, Case{true, LIMIT}, Case{true, LIMIT + 1}, Case{true, 5 * LIMIT}}) {
        SCOPED_TRACE((c.pipe ? "pipe of " : "file of ") + std::to_string(c.size));
        const QByteArray content = counting(c.size);
        QFile file;
        if (c.pipe) {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);  // it holds 64 KiB, more than any case
            ASSERT_EQ(write(ends[1], content.constData(), content.size()), content.size());
            close(ends[1]);
            ASSERT_TRUE(file.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        } else {
            file.setFileName(dir.filePath("in"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == c.size);
            file.close();
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        }
        QString reason;
        const std::optional<QByteArray> bytes = readWithinLimit(file, LIMIT, TOO_LARGE, reason);
        if (c.size <= LIMIT) {
            EXPECT_EQ(bytes, content);
            continue;
        }
        EXPECT_EQ(bytes, std::nullopt);
        EXPECT_EQ(reason, TOO_LARGE);
        // What is left unread: all of a file, all of a pipe but the one byte past the limit.
        EXPECT_EQ(file.readAll(), content.mid(c.pipe ? LIMIT + 1 : 0));
    }
}

TEST(BoundedReadTest, AnImportOfASparseFileOfTwoGigabytesReadsNothing) {
    QTemporaryDir dir;
    QFile file(dir.filePath("big.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(qint64{2} << 30));
    QString reason;
    EXPECT_EQ(readImportBytes(file, reason), std::nullopt);
    EXPECT_EQ(reason, "larger than 256 MiB, too large to import");
    EXPECT_EQ(file.pos(), 0);
}

}  // namespace
}  // namespace mosaikon
