#pragma once
// The questions the officer windows share before the table's unsaved changes are lost, and the
// choice after a damaged edit-data file was read: written once, so that the editor and the list
// window ask and report alike.

#include "core/io/problem.h"
#include "ui/common/app_context.h"

class QWidget;

namespace kestrix::ui {

class OfficerDocument;

// Save / Discard / Cancel while the table holds unsaved changes, with `question` (a catalogue
// sentence). True when the caller may go on: saved, discarded, or nothing to lose. A failed save
// is told and answers false, the changes kept.
bool SettleUnsavedTable(AppContext& ctx, QWidget* parent, OfficerDocument& document,
                        const char* question);

// Save all; a failure is told and the table keeps its modified mark.
bool SaveTable(AppContext& ctx, QWidget* parent, OfficerDocument& document);

// A load found a damaged file (`damage`): the player learns the file, where it ends and the
// officers read, and chooses to recover those officers or to look at them read-only. Read-only
// is what stays when the choice is cancelled.
void ChooseDamagedTableUse(AppContext& ctx, QWidget* parent, OfficerDocument& document,
                           const Problem& damage);

}  // namespace kestrix::ui
