// One screen of a project: its document, a name and how long an animation shows it.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "model/document.h"

namespace mosaikon {

constexpr int MAX_SCREENS = 256;
constexpr int MAX_SCREEN_NAME_BYTES = 64;  // UTF-8
// In fiftieths of a second, as the Spectrum's frames count it.
constexpr std::int32_t DEFAULT_DELAY = 25, MIN_DELAY = 1, MAX_DELAY = 65535;

struct Screen {
    Document document{};
    QString name{};  // at most MAX_SCREEN_NAME_BYTES of UTF-8
    std::int32_t delay = DEFAULT_DELAY;

    bool operator==(const Screen&) const = default;
};

using Screens = std::vector<Screen>;

// The longest start of `name` that fits MAX_SCREEN_NAME_BYTES of UTF-8, never
// cutting a character in two.
QString fittedScreenName(const QString& name);

}  // namespace mosaikon
