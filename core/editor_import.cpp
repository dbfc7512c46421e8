// Import: screens from screen dumps, tapes, snapshots and pictures become the
// document's cells, as one action that a single Undo takes back.
#include <QFile>

#include "editor.h"
#include "screen_import.h"

namespace mosaikon {

void Editor::ImportBTNClick() {
    const std::optional<QString> chosen = host_.chooseOpenFile(importFilter(), importDialogName_);
    if (!chosen) return;
    importDialogName_ = *chosen;
    ImportOptions options;
    if (importKindOf(*chosen) == ImportKind::Picture) {
        const std::optional<ImportOptions> chosenOptions = host_.chooseImportOptions();
        if (!chosenOptions) return;
        options = *chosenOptions;
    }
    importFile(*chosen, options);
}

bool Editor::importFile(const QString& name, const ImportOptions& options) {
    if (!isRegularFile(name)) return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return cannotRead(name, file.errorString());
    QString reason;
    const std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) return cannotRead(name, reason);
    // A name that does not tell the kind leaves it to the content.
    std::optional<ImportKind> kind = importKindOf(name);
    if (!kind) kind = importKindOfContent(*bytes);
    if (!kind) return cannotRead(name, QStringLiteral("not a screen dump, tape, snapshot or picture"));

    const ImportResult result = importBytes(*bytes, *kind, name, document().SIMBOL, options);
    if (!result.screen) return cannotRead(name, result.message);
    {
        DocumentEdit importing = edit(EditKind::Action);
        for (int K = 0; K < SIZE_MONITOR; ++K)
            importing.setCell(K, result.screen->cells[K], result.screen->attributes[K]);
    }
    pointAtCursorCell();
    invalidate();
    host_.showImportReport(importReport(*result.screen));
    return true;
}

void Editor::takeFile(const QString& name) {
    if (importKindOf(name)) {
        importFile(name, ImportOptions{});
        return;
    }
    if (confirmStep(PROMPT_OPEN)) openFile(name);
}

}  // namespace mosaikon
