// A command's arguments told apart in one place for every command of mosaikon-cli:
// its options with their values, and its operands, the files it reads and writes.
// "--" ends the options: every argument after it is an operand, whatever it starts with.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace mosaikon {

// An option a command takes. One with a value has it as the next argument, after
// "=" ("--to=png"), or, for a one-letter option, straight after it ("-j4").
struct Option {
    QString name;   // "--force", "-o"
    QString value;  // what its value is, for the complaint when none is given ("a folder"); empty: it takes none
    // The value may be left out ("--own-glyphs" alone gives an empty value): then the
    // next argument is the value only when it is a whole number, else an operand.
    bool numberMayFollow = false;
};

class CommandArguments {
public:
    // `args` told apart by the `options` that `command` takes. Nothing, with the
    // complaint, when an option is not one of them or its value is missing.
    static std::optional<CommandArguments> parse(const QStringList& args, const std::vector<Option>& options,
                                                 const QString& command, QString& complaint);

    bool has(const QString& option) const;
    // The value given last for `option`, if it was given.
    std::optional<QString> value(const QString& option) const;
    // Every value given for `option`, in their order.
    QStringList values(const QString& option) const;

    // The arguments that are no option nor an option's value, in their order.
    const QStringList& operands() const { return operands_; }
    // Whether operand `i` came after "--", where it is a file's name and nothing else.
    bool afterEnd(qsizetype i) const { return i >= endsAt_; }

private:
    std::vector<std::pair<QString, QString>> given_;  // each option given and its value, in order
    QStringList operands_;
    qsizetype endsAt_ = 0;  // the first operand after "--"
};

// `count` whole numbers separated by commas ("3,-1"), each part trimmed; none when
// there are more or fewer or one is no whole number.
std::optional<std::vector<int>> numbersOf(const QString& value, int count);

}  // namespace mosaikon
