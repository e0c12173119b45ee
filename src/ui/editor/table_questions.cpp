/*
 * Carries out the questions the officer windows share about the table. SaveTable saves through the
 * document and reports a failure. SettleUnsavedTable asks Save, Discard or Cancel before unsaved
 * changes are lost, and saves through SaveTable so a failed save is reported alike and answers
 * false. ChooseDamagedTableUse offers recovery after a damaged load.
 */
#include "ui/editor/table_questions.h"

#include <QStringList>

#include "core/io/messages.h"
#include "ui/common/shell.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"

namespace kestrix::ui {

bool SaveTable(AppContext& ctx, QWidget* parent, OfficerDocument& document) {
    const Outcome<> saved = document.saveAll();
    if (!saved) {
        ctx.shell.problem(parent, Because(msg::kSaveAllFailed, saved.problem()),
                          FromUtf8(msg::kSaveAllTitle));
        return false;
    }
    return true;
}

bool SettleUnsavedTable(AppContext& ctx, QWidget* parent, OfficerDocument& document,
                        const char* question) {
    // The question appears only when the document reports changes; otherwise the caller goes
    // straight on.
    if (!document.modified())
        return true;
    const MsgAnswer answer =
        ctx.shell.message(parent, {FromUtf8(msg::kHintTitle), FromUtf8(question), MsgIcon::Question,
                                   MsgButtons::YesNoCancel});
    if (answer == MsgAnswer::Yes)
        return SaveTable(ctx, parent, document);
    // No discards and lets the caller go on; Cancel or any other answer gives false.
    return answer == MsgAnswer::No;
}

void ChooseDamagedTableUse(AppContext& ctx, QWidget* parent, OfficerDocument& document,
                           const Problem& damage) {
    // The officer count fills both choices; only the recover choice also names the damaged copy's
    // file, as its second argument.
    const QString read = QString::number(document.table().officerCount);
    const QString copy = TextOfPath(document.workspace().DamagedCopyPath().filename());
    const QStringList choices{FromUtf8(msg::kEditDataOpenRecover).arg(read, copy),
                              FromUtf8(msg::kEditDataOpenReadOnly).arg(read)};
    const int chosen = ctx.shell.chooseItem(
        parent, FromUtf8(msg::kHintTitle),
        FromUtf8(damage.Text()) + QStringLiteral("\n\n") + FromUtf8(msg::kEditDataDamagedChoice),
        choices);
    // Only index 0, the recover choice, acts; any other answer leaves the document as it was
    // loaded.
    if (chosen == 0)
        document.recoverDamagedTable();
}

}  // namespace kestrix::ui
