/*
 * Walks the argument list once and sorts it into pairs of option and value, and operands, both
 * kept in the order given. The lookups has and value go through values, so one comparison with the
 * full name, dashes included, serves all three. Apart from them, numbersOf turns a comma list into
 * a fixed count of integers.
 */
#include "command_arguments.h"

#include <algorithm>

namespace mosaikon {

std::optional<CommandArguments> CommandArguments::parse(const QStringList& args, const std::vector<Option>& options,
                                                        const QString& command, QString& complaint) {
    CommandArguments parsed;
    qsizetype i = 0;
    for (; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--")) {
            ++i;
            break;
        }
        // "-" alone is standard input, an operand like any file.
        if (arg.size() < 2 || !arg.startsWith(u'-')) {
            parsed.operands_ << arg;
            continue;
        }
        const bool long_ = arg.startsWith(QLatin1String("--"));
        const qsizetype equals = long_ ? arg.indexOf(u'=') : -1;
        // left(-1) returns the whole string, so "--force" without "=" keeps its full name.
        // "--to=png" has equals 4 and splits into "--to" and "png"; "-j4" splits into "-j" and
        // "4".
        const QString name = long_ ? arg.left(equals) : arg.left(2);
        std::optional<QString> attached;
        if (equals > 0)
            attached = arg.mid(equals + 1);
        else if (!long_ && arg.size() > 2)
            attached = arg.mid(2);
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) {
            complaint = QStringLiteral("%1 has no option %2").arg(command, long_ ? name : arg);
            return std::nullopt;
        }
        if (option->value.isEmpty()) {
            if (attached) {
                complaint = QStringLiteral("%1 takes no value").arg(name);
                return std::nullopt;
            }
            parsed.given_.emplace_back(name, QString());
            continue;
        }
        if (!attached && option->numberMayFollow) {
            // "--own-glyphs 5" consumes the 5; "--own-glyphs a.png" records an empty value and
            // leaves a.png for the next round, as an operand.
            bool number = false;
            if (i + 1 < args.size()) args[i + 1].toInt(&number);
            attached = number ? args[++i] : QString();
        }
        if (!attached) {
            if (i + 1 == args.size()) {
                complaint = QStringLiteral("%1 needs %2").arg(name, option->value);
                return std::nullopt;
            }
            // The next argument is taken whatever it starts with, even "--".
            attached = args[++i];
        }
        parsed.given_.emplace_back(name, *attached);
    }
    // Must be read before the rest is appended: "a -- @b" gives 1, so @b counts as after the end
    // and a does not.
    parsed.endsAt_ = parsed.operands_.size();
    parsed.operands_ << args.mid(i);
    return parsed;
}

bool CommandArguments::has(const QString& option) const { return value(option).has_value(); }

std::optional<QString> CommandArguments::value(const QString& option) const {
    const QStringList all = values(option);
    if (all.isEmpty()) return std::nullopt;
    return all.last();
}

QStringList CommandArguments::values(const QString& option) const {
    QStringList all;
    for (const auto& [name, value] : given_)
        if (name == option) all << value;
    return all;
}

std::optional<std::vector<int>> numbersOf(const QString& value, int count) {
    const QStringList parts = value.split(u',');
    // Empty parts count: "3," has two, and the second then fails toInt.
    if (parts.size() != count) return std::nullopt;
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.trimmed().toInt(&ok));
        if (!ok) return std::nullopt;
    }
    return numbers;
}

}  // namespace mosaikon
