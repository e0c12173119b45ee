#pragma once
// Exchange files of the other edition in the windows: which edition wrote a file (told by its
// bytes, else asked), and what the player is told after its texts were carried into this edition.

#include <filesystem>

#include "core/io/problem.h"

class QWidget;

namespace kestrix::ui {

class OfficerDocument;
class Shell;

// Reads the exchange file at `path` into the editor's exchange buffer. The edition that wrote it
// is told by its bytes or asked; after a file of the other edition the player is told that its
// texts were carried over and what could not be. False when the player cancelled; the problem
// when the file could not be read.
Outcome<bool> ImportExchangeAsking(Shell& shell, QWidget* parent, OfficerDocument& document,
                                   const std::filesystem::path& path);

}  // namespace kestrix::ui
