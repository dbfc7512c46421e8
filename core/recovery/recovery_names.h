// The files of one editor in the recovery folder, all named after its id.
#pragma once

namespace mosaikon::recovery_names {

constexpr char COPY[] = ".recovery";           // the document
constexpr char WRITING[] = ".recovery.new";   // a copy being written, renamed over COPY when whole
constexpr char LOCK[] = ".lock";               // flock held while the editor runs
constexpr char DAMAGED[] = ".recovery.damaged";  // a copy that failed its checks, kept for the user

}  // namespace mosaikon::recovery_names
