#include "ui/editor/exchange_editions.h"

#include "core/io/messages.h"
#include "ui/common/shell.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

QString EditionName(Edition edition) {
    return FromUtf8(edition == kEditionTC ? msg::kTraditionalChineseEdition
                                          : msg::kJapaneseEdition);
}

}  // namespace

std::optional<Edition> WhichEditionWrote(Shell& shell, QWidget* parent, TextCode code,
                                         Edition own) {
    const Edition other = own == kEditionJP ? kEditionTC : kEditionJP;
    switch (code) {
        case TextCode::Plain:
            return own;
        case TextCode::Japanese:
            return kEditionJP;
        case TextCode::Chinese:
            return kEditionTC;
        case TextCode::Unknown:
            break;
    }
    const int chosen = shell.chooseItem(
        parent, FromUtf8(msg::kExchangeEditionTitle), FromUtf8(msg::kExchangeEditionQuestion),
        {FromUtf8(msg::kExchangeWrittenBy).arg(EditionName(own)),
         FromUtf8(msg::kExchangeWrittenBy).arg(EditionName(other))});
    if (chosen < 0)
        return std::nullopt;
    return chosen == 0 ? own : other;
}

void TellCarriedExchange(Shell& shell, QWidget* parent, Edition from, Edition own,
                         const std::vector<std::string>& notes) {
    if (from == own)
        return;
    QString text = FromUtf8(msg::kExchangeCarried).arg(EditionName(from), EditionName(own));
    for (const std::string& note : notes)
        text += QLatin1Char('\n') + FromUtf8(note);
    shell.information(parent, FromUtf8(msg::kExchangeEditionTitle), text);
}

}  // namespace kestrix::ui
