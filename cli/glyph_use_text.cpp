/*
 * Turns a project's screens into report lines on how many characters they show. The screens are
 * first grouped by the glyph set they share, then each group gives one line, worded by how many
 * screens and groups there are.
 */
#include "glyph_use_text.h"

#include "model/glyph_usage.h"

namespace mosaikon {

namespace {

// "1", "1 and 3", "1, 3 and 4".
QString numberList(const std::vector<int>& screens) {
    // Needs at least one index, since takeLast takes an element away. Indices count from 0 and the
    // text from 1, so {0, 2} reads "1 and 3".
    QStringList numbers;
    for (const int i : screens) numbers << QString::number(i + 1);
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

QStringList glyphUseLines(const Screens& screens) {
    const ScreenDocuments documents = screenDocuments(screens);
    const int count = static_cast<int>(documents.size());
    // The screens by the set they share, each set listed at its first screen.
    std::vector<std::vector<int>> sets;
    std::vector<bool> listed(documents.size(), false);
    for (int i = 0; i < count; ++i) {
        if (listed[static_cast<std::size_t>(i)]) continue;
        // If screens 1 and 3 share glyphs and 2 stands apart, sets ends as {0, 2} and {1}. The
        // reference stays valid because sets does not grow during the inner loop.
        std::vector<int>& set = sets.emplace_back();
        // Starting at i itself puts the screen in its own set, and set.front() below relies on no
        // set being empty.
        for (int j = i; j < count; ++j)
            if (!listed[static_cast<std::size_t>(j)] && sharesGlyphs(*documents[static_cast<std::size_t>(i)],
                                                                     *documents[static_cast<std::size_t>(j)])) {
                set.push_back(j);
                listed[static_cast<std::size_t>(j)] = true;
            }
    }
    QStringList lines;
    for (const std::vector<int>& set : sets) {
        QString line = QStringLiteral("Characters: %1 of %2 in use")
                           .arg(glyphsInUse(shownGlyphs(documents, set.front())))
                           .arg(GLYPHS);
        // Tested first because one set of several screens would also fit the next branch; a lone
        // screen fits none and keeps the bare count.
        if (count > 1 && sets.size() == 1)
            line += QStringLiteral(", one set shared by the %1 screens").arg(count);
        else if (set.size() > 1)
            line += QStringLiteral(" on screens %1, which share one set").arg(numberList(set));
        else if (count > 1)
            line += QStringLiteral(" on screen %1").arg(set.front() + 1);
        lines << line;
    }
    return lines;
}

}  // namespace mosaikon
