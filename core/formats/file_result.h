// Outcomes of reading and writing files.
#pragma once

#include <QString>

namespace mosaikon {

struct WriteResult {
    bool ok = true;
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
