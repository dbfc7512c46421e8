// Shared pieces of the benchmarks: a busy document and the floors that each
// handler is measured against: a copy in memory, and for files the system calls
// that writing or reading the same bytes needs at the least.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include <cstring>
#include <string>
#include <vector>

#include "model/document.h"
#include "monitor/monitor_buffers.h"
#include "varied_cells.h"

namespace mosaikon {

constexpr std::size_t SCREEN_COLOUR_BYTES = MAX_POINT_MONITOR * sizeof(TCOLORGL);

// Every glyph and many attributes, so no handler meets only one case.
inline Document busyDocument() { return variedCells(1, 37); }

// A plain memory copy of `bytes`: what writing that much costs at the least.
inline void copyFloor(benchmark::State& state, std::size_t bytes) {
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Writing `bytes` to a new file beside `target` and renaming it over `target`, with
// the flush to the disk that makes the rename safe: what a whole-or-nothing write
// of that many bytes costs at the least.
inline void writeAndRenameFloor(benchmark::State& state, const QString& target, std::size_t bytes) {
    const QByteArray name = QFile::encodeName(target);
    const QByteArray temporary = name + ".new";
    const std::vector<char> data(bytes, 1);
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool written = fd >= 0 && ::write(fd, data.data(), bytes) == static_cast<ssize_t>(bytes) &&
                             ::fdatasync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!written || ::rename(temporary.constData(), name.constData()) != 0) state.SkipWithError("cannot write");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Opening `name` and reading all its bytes: what reading that file costs at the least.
inline void readFloor(benchmark::State& state, const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    std::vector<char> data(static_cast<std::size_t>(QFile(name).size()) + 1);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        ssize_t total = 0, got = 0;
        while (fd >= 0 && (got = ::read(fd, data.data() + total, data.size() - total)) > 0) total += got;
        if (fd >= 0) ::close(fd);
        if (fd < 0 || got < 0) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (data.size() - 1)));
}

// Registers a handler and, as NAME_floor, the copy of the bytes it writes.
inline void registerWithFloor(const std::string& name, void (*handler)(benchmark::State&), std::size_t bytes) {
    benchmark::RegisterBenchmark(name.c_str(), handler)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "_floor").c_str(), copyFloor, bytes)->Unit(benchmark::kMicrosecond);
}

}  // namespace mosaikon
