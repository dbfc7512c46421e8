#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "formats/basic_program.h"
#include "file_helpers.h"

namespace mosaikon {
namespace {

// The raw program zmakebas makes of the given lines: its tokens, numbers and
// lengths are the reference the encoder must meet byte for byte.
QByteArray zmakebasProgram(const QString& lines) {
    QTemporaryDir dir;
    const QString source = dir.filePath("program.bas"), raw = dir.filePath("program.raw");
    if (!writeBytes(source, lines.toLatin1() + '\n')) return {};
    QProcess zmakebas;
    zmakebas.start("zmakebas", {"-r", "-o", raw, source});
    if (!zmakebas.waitForFinished(10000) || zmakebas.exitCode() != 0) {
        ADD_FAILURE() << "zmakebas (installed by scripts/install-deps) did not run: "
                      << zmakebas.errorString().toStdString() << zmakebas.readAllStandardError().toStdString();
        return {};
    }
    return fileBytes(raw);
}

std::string hex(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

TEST(LoaderProgram, EqualsZmakebasForEveryBorder) {
    for (int border = 0; border < 8; ++border) {
        const QString line = QStringLiteral("10 BORDER %1: LOAD \"\" SCREEN$ : PAUSE 0").arg(border);
        const QByteArray expected = zmakebasProgram(line);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(hex(loaderProgram(border)), hex(expected)) << line.toStdString();
    }
}

// Keywords in both cases, glued or spaced, inside names that must stay names;
// strings and REM as typed; integers and numbers in exponent form at both ends of the range.
TEST(BasicLine, EqualsZmakebas) {
    const std::pair<int, const char*> lines[] = {
        {0, "PRINT AT 1,2;\"Hi  there\": GO TO 10"},
        {20, "let a=-1.5+65536: POKE 23560,239: let pattern = 0.5"},
        {30, "REM   print 12 this: LOAD \"\""},
        {40, "IF a<>3 AND a<=4 OR a>=9 THEN PRINT a$(1 TO 2), 1e6, 3.14159, 0.1, 65535, 100000"},
        {50, "LET a1=2: PRINT .5;1E-3;2.50;points,pi;INKEY$;VAL \"2\";NOT 0"},
        {60, "GOTO 10: go sub 9999: RANDOMIZE USR 32768: PRINT 1.7E38;1e-38;65535.5;0;4294967295"},
        {70, "PRINT \"a\"\"b\";CHR$ 65;STR$ 7;SCREEN$ (0,0);ATTR (1,1);INT 2.5"},
        {9999, "INK 2: PAPER 6: FLASH 1: BRIGHT 0: CLS : BORDER 4: FOR i=1 TO 10 STEP 2: NEXT i: STOP"},
    };
    for (const auto& [number, text] : lines) {
        const QByteArray expected = zmakebasProgram(QString::number(number) + ' ' + text);
        ASSERT_FALSE(expected.isEmpty()) << text;
        EXPECT_EQ(hex(basicLine(number, text)), hex(expected)) << text;
    }
}

// A mantissa that rounds up to a whole power of two moves into the exponent; zmakebas
// keeps the old exponent and a mantissa one step short, so this one is checked by hand.
TEST(BasicLine, RoundingUpToAPowerOfTwoRaisesTheExponent) {
    const QByteArray line = basicLine(1, "PRINT 0.99999999999");
    EXPECT_EQ(hex(line.sliced(line.size() - 6, 5)), "81 00 00 00 00");
}

TEST(BasicLine, WhatTheSpectrumCannotHoldGivesNothing) {
    const std::pair<int, const char*> refused[] = {
        {-1, "STOP"},          {10000, "STOP"},          {10, "PRINT 1E39"},  {10, "PRINT 1e-39"},
        {10, "PRINT \"\xc3\xa9\""}, {10, "PRINT 1\t+2"},
    };
    for (const auto& [number, text] : refused) EXPECT_TRUE(basicLine(number, QString::fromUtf8(text)).isEmpty()) << text;
}

// Programs made by zmakebas, so the hidden forms are another tool's, floats included.
TEST(ProgramBorder, FirstStatementBorderOnly) {
    struct Case {
        const char* lines;
        std::optional<int> border;
    };
    for (const Case& c : {Case{"10 BORDER 5: LOAD \"\" SCREEN$", 5}, Case{"10 BORDER 0", 0},
                          Case{"1 BORDER 7: PAPER 0\n2 BORDER 1", 7}, Case{"10 BORDER 1.6: CLS", 2},
                          Case{"10 BORDER 8: CLS", std::nullopt}, Case{"10 BORDER 1+2", std::nullopt},
                          Case{"10 BORDER VAL \"3\"", std::nullopt}, Case{"10 PAPER 1: BORDER 2", std::nullopt},
                          Case{"10 REM BORDER 4", std::nullopt}}) {
        SCOPED_TRACE(c.lines);
        const QByteArray program = zmakebasProgram(c.lines);
        ASSERT_FALSE(program.isEmpty());
        EXPECT_EQ(programBorder(program), c.border);
        // Cut before the colon or ENTER that ends the statement: no border.
        for (qsizetype cut = 0; cut <= program.indexOf('\x0e') + 6 && cut < program.size(); ++cut)
            EXPECT_EQ(programBorder(program.first(cut)), std::nullopt) << cut;
    }
}

}  // namespace
}  // namespace mosaikon
