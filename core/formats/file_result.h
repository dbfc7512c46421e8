// Outcomes of reading and writing files.
#pragma once

#include <QString>
#include <utility>

namespace mosaikon {

struct WriteResult {
    // Written as {ok, reason}; the detail is added by the writers that have one.
    WriteResult(bool written = true, QString why = {}) : ok(written), reason(std::move(why)) {}

    bool ok;
    QString reason;  // the system's reason when not ok
    QString detail;  // what was written, in a few words for the user ("2 frames"); may be empty
};

enum class ReadStatus {
    Accepted,    // the document now holds the file
    Rejected,    // not a valid file; reason is the message for the user, the document is unchanged
    Unreadable,  // the file could not be opened or read; see reason
};

struct ReadResult {
    ReadStatus status = ReadStatus::Accepted;
    QString reason;
};

}  // namespace mosaikon
