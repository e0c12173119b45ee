#pragma once
// Exchange files of the other edition in the windows: which edition wrote a file (told by its
// bytes, else asked), and what the player is told after its texts were carried into this edition.

#include <optional>
#include <string>
#include <vector>

#include "core/config/edition.h"
#include "core/editor/edition_transfer.h"

class QWidget;

namespace kestrix::ui {

class Shell;

// The edition that wrote a file whose texts are in `code`; asked when the bytes do not tell.
// None when the player cancelled.
std::optional<Edition> WhichEditionWrote(Shell& shell, QWidget* parent, TextCode code, Edition own);

// After a file of the other edition was read: says that its texts were carried over, and lists
// what could not be.
void TellCarriedExchange(Shell& shell, QWidget* parent, Edition from, Edition own,
                         const std::vector<std::string>& notes);

}  // namespace kestrix::ui
