#pragma once
// The files the suit colour tool writes into a suit folder: a colour variant made
// from the folder's template, and the preview strip of all sixteen variants.
// Paths are relative to the current folder, which holds the suit folders.

#include <optional>
#include <string>

#include "platform/process.h"
#include "suitcolor/recolour.h"

namespace suitcolor {

// folder + "/suit_c" + number + ".png"
std::string VariantPath(const std::string& folder, int number);
// folder + "/suit_full.png"
std::string StripPath(const std::string& folder);

// Makes variant `number` of the suit in `folder` from its "suit_c1.png" and writes
// it through the optimiser. No value on success, else what went wrong, in words
// for the user; nothing is then left half-written.
std::optional<std::string> WriteVariant(const std::string& folder, int number, const SuitColours& colours,
                                        platform::ProcessRunner& runner);

// Builds "suit_full.png" from cell 13 of variants 1 to 16. Every variant must be
// readable and hold that cell; otherwise nothing is written and the result names
// the first one that is missing.
std::optional<std::string> WriteStrip(const std::string& folder, platform::ProcessRunner& runner);

}  // namespace suitcolor
