/*
 * Shows one officer at a time in a frameless window, reads it back and guards the player's typed
 * work. showForm writes an OfficerForm into the widgets and keeps it as placed_. It then takes
 * form(), which reads the widgets back into an OfficerForm, as the untyped_ baseline, and
 * hasTypedWork compares later reads against it. Document signals (table, current slot, imported
 * exchange file, script) drive showSlot, showForm and the held-officer label. The document calls
 * settleTypedWork through the guard set here before anything would discard typed values. Dropped
 * exchange files, quitting and closing all settle typed work first and then the unsaved table.
 */
#include "ui/editor/officer_editor_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/editor/editor_lists.h"
#include "core/editor/scenario_ages.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/text/text.h"
#include "ui/common/art.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/editor/exchange_editions.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/picture_controls.h"
#include "ui/editor/table_questions.h"

namespace kestrix::ui {

namespace {

const QString kPromptTitle = FromUtf8(msg::kHintTitle);
// A file the editor takes when dropped: an exchange file, .13B of the game or .13P of ours.
bool IsExchangeFilePath(const QString& path) {
    // The test ignores case, so "A.13B" and "a.13p" both pass; the drag-enter and the drop both
    // use it, so any other file is refused before it is read.
    return path.endsWith(QStringLiteral(".13b"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".13p"), Qt::CaseInsensitive);
}

// The property of a list that holds the stored value it has no item for.
const char* const kKeptValue = "keptValue";

// The bytes are read as UTF-8 by fromStdString, not through the script conversion that names and
// labels get; it is used only for the form's number fields.
QString Number(std::string_view text) {
    return QString::fromStdString(std::string(text));
}

}  // namespace

// The portrait libraries are opened before any box is built, and the distribution list is filled
// only after the build steps have made its widget.
OfficerEditorWindow::OfficerEditorWindow(AppContext& ctx, OfficerDocument& document,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ctx_(ctx),
      document_(document),
      shownScript_(document.script()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kestrix 新武将编辑"));
    FixClientTwips(this, kWidthTwips, kHeightTwips);
    openPortraitLibraries();

    buildBackground();
    buildNames();
    buildPortraitAndOptions();
    buildAbilities();
    buildRelated();
    buildYears();
    buildBiography();
    buildCommands();
    fillDistributionList();

    // A table change refills the distribution list and the held-officer label but leaves the form
    // as typed.
    connect(&document_, &OfficerDocument::tableChanged, this, [this] {
        fillDistributionList();
        showHeldOfficer();
    });
    connect(&document_, &OfficerDocument::currentSlotChanged, this, [this](int slot) {
        const OfficerTable& table = document_.table();
        // Only a slot inside officerCount is shown; any other value, such as a negative one, only
        // refreshes the label.
        if (slot >= 0 && slot < table.officerCount)
            showSlot(table.slots[static_cast<std::size_t>(slot)]);
        showHeldOfficer();
    });
    connect(&document_, &OfficerDocument::exchangeImported, this, [this] {
        showSlot(document_.workspace().exchangeBuffer().slot);
        showHeldOfficer();
    });
    connect(&document_, &OfficerDocument::scriptChanged, this, &OfficerEditorWindow::switchScript);
    connect(&ctx_.portraits(), &PortraitShelf::picturesChanged, this,
            &OfficerEditorWindow::redrawPortraits);
    // The destructor clears this guard again, so the document never calls into a destroyed window.
    document_.setTypedWorkGuard([this](QWidget* asking) { return settleTypedWork(asking); });

    // showForm ends by taking the baseline, so the default officer counts as no typed work.
    showForm(document_.workspace().DefaultForm());
    showHeldOfficer();

    // Ctrl+Z / Ctrl+Y undo and redo table edits from this window too; a text box keeps the keys
    // for its own text while it has the focus.
    const UndoActions history = MakeUndoActions(document_, this);
    addAction(history.undo);
    addAction(history.redo);
    setAcceptDrops(true);
}

OfficerEditorWindow::~OfficerEditorWindow() {
    document_.setTypedWorkGuard({});
}

void OfficerEditorWindow::openPortraitLibraries() {
    // The large and small libraries of both sets are opened now, so that a damaged one is told
    // when the editor starts rather than when its first picture is wanted.
    PortraitShelf& shelf = ctx_.portraits();
    // Two sets times two sizes gives four libraries, each opened through library() only for its
    // side effect.
    for (const PortraitSet set : {PortraitSet::Main, PortraitSet::Extended}) {
        for (const PortraitSize size : {PortraitSize::Large, PortraitSize::Small})
            shelf.library(set, size);
    }
    // What the shelf gathered while opening is kept in libraryProblems_.
    libraryProblems_ = shelf.takeProblems();
}

QPixmap OfficerEditorWindow::portraitPixmap(const std::optional<PortraitPicture>& picture,
                                            bool large, QSize box) {
    return ctx_.portraits().picture(picture, large ? PortraitSize::Large : PortraitSize::Small,
                                    box);
}

// Runs on picturesChanged: the large portrait and each of the related officers' small pictures are
// drawn again at their boxes' current sizes.
void OfficerEditorWindow::redrawPortraits() {
    portraitBox_->setPixmap(portraitPixmap(portraitPicture_, true, portraitBox_->size()));
    for (std::size_t k = 0; k < related_.size(); ++k) {
        relatedPictures_[k]->setPixmap(
            portraitPixmap(related_[k].picture, false, relatedPictures_[k]->size()));
    }
}

void OfficerEditorWindow::fillDistributionList() {
    // The blocker keeps clear() and the refill from emitting index signals that would look like a
    // player's choice.
    const QSignalBlocker block(distributionList_);
    // An empty list reports -1, which max turns into 0, so after a refill the first item is
    // chosen.
    const int index = std::max(0, distributionList_->currentIndex());
    distributionList_->clear();
    for (const std::string& item : document_.names().distributed.Items())
        distributionList_->addItem(DisplayText(item, document_.script()));
    distributionList_->setCurrentIndex(index);
}

// Every widget is read into a form in shownScript_. The texts go through textBytes, the numbers
// through ToCp936, and the lists through listValue, so a kept value outside a list survives. Both
// the stores and hasTypedWork use this read.
OfficerForm OfficerEditorWindow::form() const {
    const UiScript script = shownScript_;
    OfficerForm f;
    f.script = script;
    for (const OfficerText text : kTexts)
        TextOf(f, text) = textBytes(text);
    for (std::size_t i = 0; i < 4; ++i)
        f.biographyEnabled[i] = biographyLines_[i]->isEnabled();
    f.selectedGender = selectedGender_;
    f.selectedPortrait = selectedPortrait_;
    f.portraitPicture = portraitPicture_;
    f.birthYear = ToCp936(birthYearEdit_->text());
    // The death year is read from the first year label, which showForm and recomputeScenarioAges
    // fill; there is no edit box for it.
    f.deathYear = ToCp936(yearLabels_[0]->text());
    f.lifespan = ToCp936(lifespanEdit_->text());
    f.yearBar = yearBar_->value();
    f.lifespanBar = lifespanBar_->value();
    f.selectedOrigin = selectedOrigin_;
    for (std::size_t k = 0; k < 4; ++k) {
        f.related[k] = related_[k];
        f.related[k].number = ToCp936(relatedNumbers_[k]->text());
    }
    for (std::size_t i = 0; i < 5; ++i)
        f.abilities[i] = ToCp936(abilityLabels_[i]->text());
    for (std::size_t i = 0; i < f.aptitudes.size(); ++i)
        f.aptitudes[i] = listValue(aptitudeLists_[i]);
    f.selectedCastle = selectedCastle_;
    f.castleName = TextToScriptBytes(castleNameLabel_->text(), script);
    f.selectedStatus = selectedStatus_;
    f.appearance = listValue(appearanceList_);
    f.selectedVoice = selectedVoice();
    f.tactic = listValue(tacticList_);
    f.distributionItem = distributionList_->currentIndex();
    f.distribution = ToCp936(distributionValue_->text());
    f.bloodClan = ToCp936(bloodClanValue_->text());
    f.bloodClanLabel = TextToScriptBytes(bloodClanText_->text(), script);
    f.style = listValue(styleList_);
    return f;
}

void OfficerEditorWindow::showForm(const OfficerForm& values) {
    // filling_ makes the bar and biography handlers ignore the changes made below, so showing a
    // form never rewrites the birth year or moves the focus.
    filling_ = true;
    // placed_ is what showsPlacedText compares the text boxes with, so that untouched texts keep
    // their stored bytes.
    placed_ = values;
    const UiScript script = values.script;
    for (std::size_t i = 0; i < 2; ++i) {
        nameEdits_[i]->setText(ScriptBytesToText(values.names[i], script));
        readingEdits_[i]->setText(ScriptBytesToText(values.readings[i], script));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        biographyLines_[i]->setText(ScriptBytesToText(values.biography[i], script));
        biographyLines_[i]->setEnabled(values.biographyEnabled[i]);
    }
    chooseGender(values.selectedGender);
    selectedPortrait_ = values.selectedPortrait;
    portraitPicture_ = values.portraitPicture;
    portraitBox_->setPixmap(portraitPixmap(portraitPicture_, true, portraitBox_->size()));

    birthYearEdit_->setText(Number(values.birthYear));
    lifespanEdit_->setText(Number(values.lifespan));
    // Only the bars are clamped to kBarMinimum..kBarMaximum; the edit boxes show the stored
    // numbers as they are.
    yearBar_->setValue(std::clamp(values.yearBar, kBarMinimum, kBarMaximum));
    lifespanBar_->setValue(std::clamp(values.lifespanBar, kBarMinimum, kBarMaximum));
    // The death year is the form's; the scenario labels follow the birth and death years shown.
    yearLabels_[0]->setText(Number(values.deathYear));
    // The subtraction is done in 64 bits. For example, birth 160 and death 220 give "60" as the
    // lifespan for the scenario ages, while label 0 keeps the form's own death year.
    const std::int64_t lived =
        static_cast<std::int64_t>(NumberOfText(values.deathYear)) - NumberOfText(values.birthYear);
    const ScenarioAges ages = ComputeScenarioAges(values.birthYear, std::to_string(lived));
    for (std::size_t i = 0; i < ages.ages.size(); ++i)
        yearLabels_[i + 1]->setText(DisplayText(ages.ages[i], document_.script()));

    chooseOrigin(values.selectedOrigin);
    for (int k = 0; k < 4; ++k)
        setRelatedOfficer(k, values.related[static_cast<std::size_t>(k)]);
    for (std::size_t i = 0; i < 5; ++i)
        abilityLabels_[i]->setText(Number(values.abilities[i]));
    for (std::size_t i = 0; i < aptitudeLists_.size(); ++i)
        showListValue(aptitudeLists_[i], values.aptitudes[i]);
    selectedCastle_ = values.selectedCastle;
    castleNameLabel_->setText(ScriptBytesToText(values.castleName, script));
    chooseStatus(values.selectedStatus);
    showListValue(appearanceList_, values.appearance);
    chooseVoice(values.selectedVoice);
    showListValue(tacticList_, values.tactic);
    // The distribution item is set as a plain index, without the kept-value handling the other
    // lists get.
    distributionList_->setCurrentIndex(values.distributionItem);
    distributionValue_->setText(Number(values.distribution));
    bloodClanValue_->setText(Number(values.bloodClan));
    bloodClanText_->setText(ScriptBytesToText(values.bloodClanLabel, script));
    showListValue(styleList_, values.style);
    filling_ = false;
    // The baseline is taken after filling_ is cleared and every widget is set, so it equals
    // exactly what form() reads now.
    untyped_ = form();
    typedBeforeSwitch_ = false;
}

bool OfficerEditorWindow::hasTypedWork() const {
    // typedBeforeSwitch_ carries typed work across a script switch, because the switch shows the
    // form again and so resets the baseline.
    return typedBeforeSwitch_ || form() != untyped_;
}

void OfficerEditorWindow::showHeldOfficer() {
    const QString held = DisplayText(document_.workspace().HeldOfficerText(), document_.script());
    heldOfficerLabel_->setText(held);
    heldOfficerLabel_->setAccessibleName(held);
    // The button is enabled only while the document holds a slot, the same condition
    // modifyCurrentOfficer checks before asking.
    modifyButton_->setEnabled(document_.heldSlot().has_value());
}

void OfficerEditorWindow::showSlot(const OfficerSlot& slot) {
    // ShowSlot starts from the current form, so the fields it does not set keep their values;
    // shown_ remembers what was shown, for the stores and for a later script switch.
    OfficerForm values = form();
    shown_ =
        ShowSlot(slot, document_.edition(), document_.script(), document_.names().roster, values);
    showForm(values);
}

void OfficerEditorWindow::switchScript(UiScript script) {
    if (script == shownScript_)
        return;
    // Typed work is taken before showForm below resets the baseline, and it is put back into
    // typedBeforeSwitch_ at the end.
    const bool typed = hasTypedWork();
    // A text the player typed follows character by character: the script's own bytes cannot
    // carry every character (BIG5 lacks 両), and the switch must change nothing the game gets.
    std::vector<std::pair<GameTextEdit*, QString>> typedTexts;
    for (const OfficerText text : kTexts) {
        // Only texts that differ from the placed ones are carried, converted from the old script
        // by TypedInScript; placed texts come back from the form in the new script.
        if (!showsPlacedText(text)) {
            GameTextEdit* box = textBox(text);
            typedTexts.emplace_back(
                box, FromUtf8(TypedInScript(box->text().toStdString(), shownScript_, script)));
        }
    }
    const OfficerForm values =
        SwitchFormScript(form(), script, document_.edition(), document_.names().roster, shown_);
    // shownScript_ must change before the rules are set, because textRule reads it.
    shownScript_ = script;
    for (const OfficerText text : kTexts)
        textBox(text)->setRule(textRule(text));
    const std::vector<std::string>& tactics = TacticEntries();
    // The loop stops at the shorter of the list and the tactic entries, so a count mismatch cannot
    // index past either.
    for (int i = 0; i < tacticList_->count() && i < static_cast<int>(tactics.size()); ++i)
        tacticList_->setItemText(
            i, DisplayText(Utf8ToCp936(tactics[static_cast<std::size_t>(i)]), script));
    fillDistributionList();
    showForm(values);
    // filling_ again keeps the biography handler from disabling lines or moving the focus while
    // the typed texts are put back.
    filling_ = true;
    for (const auto& [box, text] : typedTexts)
        box->setText(text);
    filling_ = false;
    typedBeforeSwitch_ = typed;
    showHeldOfficer();
}

// The death year and the scenario ages are worked out from the birth year and lifespan as typed;
// label 0 takes the death year and labels 1 onward take the ages.
void OfficerEditorWindow::recomputeScenarioAges() {
    const ScenarioAges ages =
        ComputeScenarioAges(ToCp936(birthYearEdit_->text()), ToCp936(lifespanEdit_->text()));
    yearLabels_[0]->setText(Number(ages.deathYear));
    for (std::size_t i = 0; i < ages.ages.size(); ++i)
        yearLabels_[i + 1]->setText(DisplayText(ages.ages[i], document_.script()));
}

void OfficerEditorWindow::onYearBarMoved(int value) {
    // During showForm the bars are set by code, and without this guard the birth year text would
    // be overwritten by the clamped bar value.
    if (filling_)
        return;
    birthYearEdit_->setText(QString::number(value));
    recomputeScenarioAges();
}

void OfficerEditorWindow::onLifespanBarMoved(int value) {
    if (filling_)
        return;
    lifespanEdit_->setText(QString::number(value));
    recomputeScenarioAges();
}

void OfficerEditorWindow::onBiographyChanged(int index) {
    if (filling_)
        return;
    const auto i = static_cast<std::size_t>(index);
    // The length is counted in bytes of the CP936 text after trimming, so a line filled with
    // two-byte characters reaches 2 × kMaxCharacters.
    const std::string trimmed = TrimSpaces(ToCp936(biographyLines_[i]->text()));
    // A full line enables the next one; index < 3 keeps the last of the four lines from reaching
    // past the array.
    if (trimmed.size() == 2 * BiographyLine::kMaxCharacters && index < 3) {
        biographyLines_[i + 1]->setEnabled(true);
    } else if (trimmed.empty() && index > 0) {
        biographyLines_[i]->setEnabled(false);
        BiographyLine* previous = biographyLines_[i - 1];
        previous->setFocus();
        previous->end(false);
    }
}

void OfficerEditorWindow::chooseGender(int gender) {
    selectedGender_ = gender;
    // The tiles are checked one at a time; a gender outside 0..1 is still stored but leaves no
    // tile checked.
    for (int g = 0; g < 2; ++g)
        genderTiles_[static_cast<std::size_t>(g)]->setChecked(g == gender);
}

void OfficerEditorWindow::chooseOrigin(int origin) {
    selectedOrigin_ = origin;
    // The same holds for the eight origin tiles: a value outside 0..7 is kept with none checked.
    for (int i = 0; i < 8; ++i)
        originTiles_[static_cast<std::size_t>(i)]->setChecked(i == origin);
}

void OfficerEditorWindow::chooseStatus(int status) {
    selectedStatus_ = status;
    // Only the retainer and ronin values have tiles; any other status is stored with both
    // unchecked.
    statusTiles_[0]->setChecked(status == kStatusRetainer);
    statusTiles_[1]->setChecked(status == kStatusRonin);
}

void OfficerEditorWindow::chooseVoice(int voice) {
    voice_->choose(voice);
}

int OfficerEditorWindow::selectedVoice() const {
    return voice_->value();
}

void OfficerEditorWindow::setRelatedOfficer(int box, const RelatedOfficerView& officer) {
    // A box outside 0..3 is ignored, so callers may pass an index without checking it.
    if (box < 0 || box > 3)
        return;
    const auto k = static_cast<std::size_t>(box);
    related_[k] = officer;
    relatedNumbers_[k]->setText(Number(officer.number));
    relatedNameLabels_[k]->setText(ScriptBytesToText(officer.name, document_.script()));
    relatedPictures_[k]->setPixmap(
        portraitPixmap(officer.picture, false, relatedPictures_[k]->size()));
}

void OfficerEditorWindow::setPortrait(std::int32_t selection) {
    selectedPortrait_ = selection;
    // The picture follows from the selection number, and the large box is drawn again at once.
    portraitPicture_ = PictureOfSelection(selection);
    portraitBox_->setPixmap(portraitPixmap(portraitPicture_, true, portraitBox_->size()));
}

void OfficerEditorWindow::setAbilities(const std::array<std::string, 5>& abilities) {
    for (std::size_t i = 0; i < abilityLabels_.size(); ++i)
        abilityLabels_[i]->setText(Number(abilities[i]));
}

void OfficerEditorWindow::setCastle(std::int32_t castle, const std::string& name) {
    selectedCastle_ = castle;
    castleNameLabel_->setText(ScriptBytesToText(name, document_.script()));
}

void OfficerEditorWindow::setBloodClan(const std::string& label, const std::string& value) {
    bloodClanText_->setText(ScriptBytesToText(label, document_.script()));
    bloodClanValue_->setText(Number(value));
}

void OfficerEditorWindow::reportProblem(const Problem& problem) {
    ctx_.shell.problem(this, problem, kPromptTitle);
}

// A value inside the list selects its item and clears any kept value. Otherwise the number is kept
// in the property and shown as a placeholder with a tooltip. For example, 12 on a ten-item list
// shows "(12)", and listValue still returns 12 while nothing is chosen.
void OfficerEditorWindow::showListValue(QComboBox* list, int value) {
    if (value >= 0 && value < list->count()) {
        list->setProperty(kKeptValue, QVariant());
        list->setToolTip(QString());
        list->setCurrentIndex(value);
        return;
    }
    list->setProperty(kKeptValue, value);
    list->setCurrentIndex(-1);
    list->setPlaceholderText(QStringLiteral("(%1)").arg(value));
    list->setToolTip(FromUtf8(msg::kKeptListValue).arg(value));
}

int OfficerEditorWindow::listValue(const QComboBox* list) {
    // Once the player picks an item, currentIndex is 0 or more and the kept value is no longer
    // read, even though the property is not cleared.
    if (list->currentIndex() < 0) {
        if (const QVariant kept = list->property(kKeptValue); kept.isValid())
            return kept.toInt();
    }
    return list->currentIndex();
}

GameTextEdit* OfficerEditorWindow::textBox(OfficerText text) const {
    switch (text) {
        case OfficerText::FamilyName:
            return nameEdits_[0];
        case OfficerText::GivenName:
            return nameEdits_[1];
        case OfficerText::FamilyReading:
            return readingEdits_[0];
        case OfficerText::GivenReading:
            return readingEdits_[1];
        default:
            return biographyLines_[static_cast<std::size_t>(text) -
                                   static_cast<std::size_t>(OfficerText::Biography1)];
    }
}

GameTextRule OfficerEditorWindow::textRule(OfficerText text) const {
    return {FieldOf(text), document_.edition(), shownScript_};
}

bool OfficerEditorWindow::showsPlacedText(OfficerText text) const {
    // This holds only while the script is still the one placed_ was shown in and the box shows
    // exactly the stored bytes converted to text.
    return placed_.script == shownScript_ &&
           textBox(text)->text() == ScriptBytesToText(TextOf(placed_, text), shownScript_);
}

std::string OfficerEditorWindow::textBytes(OfficerText text) const {
    // Bytes that do not survive the way to the screen and back (a stored name the screen cannot
    // show exactly) still reach Build as placed, so that it keeps an untouched text's stored bytes.
    if (showsPlacedText(text))
        return TextOf(placed_, text);
    // A changed text is taken from what the screen shows, in the shown script's bytes.
    return ToUiScript(textBox(text)->screenText(), shownScript_);
}

bool OfficerEditorWindow::showDroppedFile(const QString& localPath) {
    if (!IsExchangeFilePath(localPath))
        return false;
    // A file that would be refused is told before anything is asked about the typed values.
    const std::filesystem::path path = PathOfText(localPath);
    // The file is checked first, then the typed work is settled (stored, dropped or cancelled),
    // and only then is it imported.
    if (const Outcome<> whole = document_.checkExchangeFileAt(path); !whole) {
        reportProblem(whole.problem());
        return false;
    }
    if (!document_.settleTypedWork(this))
        return false;
    const Outcome<bool> read = ImportExchangeAsking(ctx_.shell, this, document_, path);
    if (!read) {
        reportProblem(read.problem());
        return false;
    }
    // The drop counts as taken only when the import reports true.
    return *read;
}

void OfficerEditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local file with an exchange extension is offered the drop.
    if (urls.size() == 1 && urls.first().isLocalFile() &&
        IsExchangeFilePath(urls.first().toLocalFile()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OfficerEditorWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drop is accepted only if showDroppedFile actually took the file.
    if (urls.size() == 1 && urls.first().isLocalFile() &&
        showDroppedFile(urls.first().toLocalFile()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OfficerEditorWindow::quitEditor() {
    // A three-way question about what would be lost is the confirmation; with nothing to lose,
    // the plain one.
    const bool typed = hasTypedWork();
    if (!settleTypedWork(this))
        return;
    if (document_.modified()) {
        if (!SettleUnsavedTable(ctx_, this, document_, msg::kOfficerChangesUnsaved))
            return;
    } else if (!typed &&
               !ctx_.shell.question(this, kPromptTitle, FromUtf8(msg::kQuitEditorQuestion))) {
        return;
    }
    ctx_.shell.quit();
}

void OfficerEditorWindow::closeEvent(QCloseEvent* event) {
    // The typed work is settled first, then the unsaved table; cancelling either one keeps the
    // window open.
    if (!settleTypedWork(this) ||
        !SettleUnsavedTable(ctx_, this, document_, msg::kOfficerChangesUnsaved)) {
        event->ignore();
        return;
    }
    event->accept();
    ctx_.shell.quit();
}

void OfficerEditorWindow::mousePressEvent(QMouseEvent* event) {
    // Only presses on the background reach the window: drag it like a title bar.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The platform's own move is tried first; where it is refused, the offset is kept and
    // mouseMoveEvent moves the window by hand.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    manualDragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void OfficerEditorWindow::mouseMoveEvent(QMouseEvent* event) {
    // The window moves by hand only while an offset was kept and the left button is still held.
    if (manualDragOffset_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *manualDragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void OfficerEditorWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any button ends a manual drag.
    manualDragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kestrix::ui
