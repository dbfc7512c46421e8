// A host for core tests: records what the editor asks and answers from queues.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "formats/file_formats.h"
#include "editor/host.h"
#include "picture/import_preview.h"

namespace mosaikon {

// A dialog's list written out as "words|patterns|words|patterns", patterns joined by ';'.
inline QString listed(const FileRows& rows) {
    QStringList entries;
    for (const FileRow& row : rows) entries << row.description << row.patterns.join(QLatin1Char(';'));
    return entries.join(QLatin1Char('|'));
}

// A save dialog's answer as a user gives it: a name and the place of the chosen filter (from 1).
struct DialogAnswer {
    QString name;
    int filterIndex;
};

class RecordingHost : public Host {
public:
    std::vector<QString> errors;
    std::vector<QString> warnings;
    int invalidations = 0;
    int helpShown = 0;
    int symbolEditorToggles = 0;
    int drawingToolsShown = 0;
    int referenceWindowShown = 0;
    int screensShown = 0;
    int closeRequests = 0;
    FileRows lastOpenRows;
    std::vector<const FileFormat*> lastSaveFormats;
    QString lastOpenName, lastSaveSuffix, lastImportName;

    std::deque<Answer> answers;                        // for askToSave; Cancel when empty
    std::deque<bool> confirmations;                    // for confirm; Cancel (false) when empty
    std::vector<QString> questions;                    // what confirm asked, "action: text"
    std::vector<QString> statusLines;                  // what showStatus said
    std::vector<QString> dialogTitles;                 // of each file dialog shown
    std::deque<std::optional<QString>> openChoices;    // for chooseOpenFile; cancelled when empty
    std::deque<std::optional<DialogAnswer>> saveChoices;  // for chooseSaveFile; cancelled when empty
    std::deque<std::optional<ImportOptions>> importChoices;  // for chooseImportOptions; defaults when empty
    std::vector<QString> importReports;
    std::vector<ImportOptions> offeredImportOptions;  // what each options box started at
    std::deque<std::optional<int>> fontBlockChoices;  // for chooseFontBlock; cancelled when empty
    std::vector<int> fontBlockCounts;                 // what chooseFontBlock was asked
    std::vector<QStringList> programsStarted;         // each program startProgram was asked for, then its arguments

    void showError(const QString& text) override { errors.push_back(text); }
    void invalidateMonitor() override { ++invalidations; }
    Answer askToSave(const QString& text) override {
        warnings.push_back(text);
        return take(answers).value_or(Answer::Cancel);
    }
    bool confirm(const QString& text, const QString& action) override {
        questions.push_back(action + QStringLiteral(": ") + text);
        return take(confirmations).value_or(false);
    }
    void showStatus(const QString& text) override { statusLines.push_back(text); }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        programsStarted.push_back(QStringList{program} + arguments);
        return true;
    }
    std::optional<FileChoice> chooseOpenFile(const QString& title, const FileRows& rows, const QString& lastName) override {
        dialogTitles.push_back(title);
        lastOpenRows = rows;
        lastOpenName = lastName;
        const std::optional<QString> name = take(openChoices).value_or(std::nullopt);
        if (!name) return std::nullopt;
        return FileChoice{*name, rows.front().format};
    }
    std::optional<FileChoice> chooseSaveFile(const QString& title, const std::vector<const FileFormat*>& formats) override {
        dialogTitles.push_back(title);
        lastSaveFormats = formats;
        lastSaveSuffix = formats.front()->extension();
        const std::optional<DialogAnswer> answer = take(saveChoices).value_or(std::nullopt);
        if (!answer || answer->filterIndex < 1 || answer->filterIndex > static_cast<int>(formats.size()))
            return std::nullopt;
        return FileChoice{answer->name, formats[answer->filterIndex - 1]};
    }
    std::optional<ImportOptions> chooseImportOptions(const ImportPreview& preview, const ImportOptions& last) override {
        lastImportName = preview.name();
        offeredImportOptions.push_back(last);
        if (importChoices.empty()) return ImportOptions{};
        return take(importChoices).value_or(std::nullopt);
    }
    std::optional<int> chooseFontBlock(int count) override {
        fontBlockCounts.push_back(count);
        return take(fontBlockChoices).value_or(std::nullopt);
    }
    void showImportReport(const QString& text) override { importReports.push_back(text); }
    void showHelp() override { ++helpShown; }
    void toggleSymbolEditor() override { ++symbolEditorToggles; }
    void showDrawingTools() override { ++drawingToolsShown; }
    void showReferenceWindow() override { ++referenceWindowShown; }
    void showScreens() override { ++screensShown; }
    void closeMainWindow() override { ++closeRequests; }

private:
    template <typename T>
    static std::optional<T> take(std::deque<T>& queue) {
        if (queue.empty()) return std::nullopt;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace mosaikon
