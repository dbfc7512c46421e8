// What is wrong with a text the user reads: bytes of UTF-8 decoded one by one as
// Latin-1 or Windows-1252 ("90Â°", "Ã©", "â€”"), the replacement character of bytes
// that decoded to nothing, or a word misspelt or a name the editor does not use.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace mosaikon {

// Where `text` goes wrong, or an empty string.
inline QString shownTextFault(const QString& text) {
    if (text.contains(QChar(0xFFFD))) return QStringLiteral("a replacement character");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Bytes 0x80-0x9F read as Latin-1 are C1 controls, which no text holds.
        if (c >= 0x80 && c <= 0x9F) return QStringLiteral("a C1 control at %1").arg(i);
        // A lead byte of a two- to four-byte sequence (0xC2-0xF4) read as Latin-1,
        // then a continuation byte (0x80-0xBF), or the "€" 0x80 turns into in Windows-1252.
        if (c >= 0xC2 && c <= 0xF4 && i + 1 < text.size()) {
            const char16_t next = text[i + 1].unicode();
            if ((next >= 0x80 && next <= 0xBF) || next == 0x20AC)
                return QStringLiteral("UTF-8 read as Latin-1: \"%1\"").arg(text.mid(i, 2));
        }
    }
    // The misspellings found in the texts, and the name block graphics once had.
    static const std::vector<std::pair<QRegularExpression, const char*>> words = {
        {QRegularExpression(QStringLiteral("\\bstandart\\b"), QRegularExpression::CaseInsensitiveOption),
         "\"standart\" for \"standard\""},
        {QRegularExpression(QStringLiteral("\\bUDGs?\\b"), QRegularExpression::CaseInsensitiveOption),
         "\"UDG\" for block graphics"},
    };
    for (const auto& [word, fault] : words)
        if (word.match(text).hasMatch()) return QString::fromUtf8(fault);
    return {};
}

// Every text that goes wrong, with what is wrong.
inline ::testing::AssertionResult allTextsShowRight(const QStringList& texts) {
    QStringList faults;
    for (const QString& text : texts)
        if (const QString fault = shownTextFault(text); !fault.isEmpty())
            faults << QStringLiteral("%1 in \"%2\"").arg(fault, text);
    if (faults.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace mosaikon
