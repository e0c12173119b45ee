#include "ui/editor/exchange_editions.h"

#include "core/io/messages.h"
#include "ui/common/shell.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"

namespace kestrix::ui {

namespace {

QString EditionName(Edition edition) {
    return FromUtf8(edition == kEditionTC ? msg::kTraditionalChineseEdition
                                          : msg::kJapaneseEdition);
}

// The edition that wrote a file whose texts are in `code`; asked when the bytes do not tell.
// None when the player cancelled.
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

// After a file of the other edition was read: says that its texts were carried over, and lists
// what could not be.
void TellCarriedExchange(Shell& shell, QWidget* parent, Edition from, Edition own,
                         const std::vector<std::string>& notes) {
    if (from == own)
        return;
    QString text = FromUtf8(msg::kExchangeCarried).arg(EditionName(from), EditionName(own));
    for (const std::string& note : notes)
        text += QLatin1Char('\n') + FromUtf8(note);
    shell.information(parent, FromUtf8(msg::kExchangeEditionTitle), text);
}

}  // namespace

Outcome<bool> ImportExchangeAsking(Shell& shell, QWidget* parent, OfficerDocument& document,
                                   const std::filesystem::path& path) {
    const Outcome<TextCode> code = document.workspace().ExchangeTextCodeAt(path);
    if (!code)
        return code.problem();
    const Edition own = document.edition();
    const std::optional<Edition> writtenBy = WhichEditionWrote(shell, parent, *code, own);
    if (!writtenBy)
        return false;
    if (const Outcome<> read = document.importExchangeFile(path, writtenBy); !read)
        return read.problem();
    TellCarriedExchange(shell, parent, *writtenBy, own, document.workspace().exchangeNotes());
    return true;
}

}  // namespace kestrix::ui
