#pragma once
// Form1, the officer editor window: a borderless window with our own background carrying the
// field labels, showing one officer as the editor's values (OfficerForm). It reads and writes the
// officer table only through the document: a grid pick (currentSlotChanged) or an exchange import
// shows that officer; modify and add store the values through the document. The dialogs of other
// windows (abilities, castle, historical picker, portrait browser, export) are asked for by
// signals; whoever opens them writes the result back through the setters below.

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/editor/officer_form.h"
#include "core/portrait/portrait_library.h"
#include "ui/common/app_context.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kestrix::ui {

class BiographyLine;
class EditorPictureButton;
class GameTextEdit;
struct GameTextRule;
class OfficerDocument;
class OptionTile;
class VoiceDropDown;

class OfficerEditorWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 14775;
    static constexpr int kHeightTwips = 9855;

    // Shows the document's opening values. The document must be loaded and outlive the window.
    OfficerEditorWindow(AppContext& ctx, OfficerDocument& document, QWidget* parent = nullptr);
    ~OfficerEditorWindow() override;

    // The editor's values as the controls hold them, and placing values into the controls.
    OfficerForm form() const;
    void showForm(const OfficerForm& values);

    // The portrait libraries that could not be opened when the window was built: their portraits
    // stay empty here, in the list and in the picker, so the run tells the player once.
    const std::vector<Problem>& libraryProblems() const { return libraryProblems_; }

    // SMJS: the death year and the six scenario labels from the year and lifespan boxes.
    void recomputeScenarioAges();

    // Click_opt, Click_Pic_opt_CZ, Click_opt_sf, Click_snd: show and keep a gender (0, 1), an
    // origin (0 .. 7), a status (7 家臣, 3 浪人) or a voice. Values without a picture are kept as
    // they are with no picture chosen, so storing the officer keeps them.
    void chooseGender(int gender);
    void chooseOrigin(int origin);
    void chooseStatus(int status);
    void chooseVoice(int voice);
    int selectedGender() const { return selectedGender_; }
    int selectedOrigin() const { return selectedOrigin_; }
    int selectedStatus() const { return selectedStatus_; }
    int selectedVoice() const;

    // What the picker, the dialogs and the browser write back.
    void setRelatedOfficer(int box, const RelatedOfficerView& officer);
    void setPortrait(std::int32_t selection);
    // The ability dialog: the texts of lb4W(0..4). The city dialog: selectedCastle and the name
    // lb_CityName shows (script bytes). The picker's blood clan: Label7(0) (script bytes), tx_XZ.
    void setAbilities(const std::array<std::string, 5>& abilities);
    void setCastle(std::int32_t castle, const std::string& name);
    void setBloodClan(const std::string& label, const std::string& value);

    // Whether the values differ from what was last shown (an officer, the new-officer form, or
    // the officer as just stored): typed work that is in no table yet.
    bool hasTypedWork() const;
    // Before typed work would be replaced or dropped: Yes stores it (Modify over the held
    // officer, else Add), No gives it up, Cancel stays. True when the caller may go on.
    bool settleTypedWork(QWidget* asking);

    // ChangWJ and Add: check, ask, then store the values through the document. A new officer as
    // affinity officer is refused; values outside the game's screens are named in the question.
    // Modify works only on a held officer and names it. True when stored.
    bool modifyCurrentOfficer();
    bool addNewOfficer();
    // Command3: ask, then write the values to an exchange file of the exchange folder, asking
    // before an existing file is replaced.
    void exportOfficer();
    // A dropped .13B or .13P file: shown as a click on the exchange list shows one.
    bool showDroppedFile(const QString& localPath);
    // The quit button: ask, then end the program without saving.
    void quitEditor();

  Q_SIGNALS:
    // Pic_Chang_LL(0): the ability dialog; Pic_Chang_LL(7): the castle dialog.
    void abilityDialogRequested();
    void castleDialogRequested();
    // Pic_Chang_LL(3 .. 6): the historical picker for related-officer row pickerMode − 3;
    // Command1 "查": the picker for the blood clan (pickerMode 99).
    void relatedOfficerPickRequested(int pickerMode);
    // Pic_CG(0): the portrait browser.
    void portraitBrowserRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void buildBackground();
    void buildNames();
    void buildPortraitAndOptions();
    void buildAbilities();
    void buildRelated();
    void buildYears();
    void buildBiography();
    void buildCommands();
    void openPortraitLibraries();

    EditorPictureButton* makeButton(const QString& caption, const QString& objectName, int left,
                                    int top, int width, int height);
    QPixmap portraitPixmap(const std::optional<PortraitPicture>& picture, bool large, QSize box);
    // The portrait and the related officers' pictures drawn again: a picture changed on disk.
    void redrawPortraits();
    void fillDistributionList();
    void showSlot(const OfficerSlot& slot);
    // The caption of what the editor holds, and Modify only while it holds a stored officer.
    void showHeldOfficer();
    void onBiographyChanged(int index);
    void onYearBarMoved(int value);
    void onLifespanBarMoved(int value);
    void reportProblem(const Problem& problem);
    // The document switched its display script: the values on screen, the tactics and the
    // distribution list follow, and Modify without edits still stores the same bytes.
    void switchScript(UiScript script);
    // The text box of a game text, and the rule it checks its text by in the script shown.
    GameTextEdit* textBox(OfficerText text) const;
    GameTextRule textRule(OfficerText text) const;
    // Whether a text box still shows what showForm placed into it.
    bool showsPlacedText(OfficerText text) const;
    // The form's bytes of a text box: the bytes placed into it while it still shows them, else
    // what its check stores, in the script shown.
    std::string textBytes(OfficerText text) const;
    // The values a store takes and the officer shown with them, in Simplified: a text the player
    // changed is taken as its box's check stores it, which the script's own bytes (BIG5) cannot
    // always carry; an untouched text keeps its stored bytes.
    OfficerForm storeValues(std::optional<ShownOfficer>& shown) const;
    // The checks before storing and the store question in one: a nameless officer is refused,
    // and the question names every text the store changes and, with `checkValues`, the values
    // outside the game's screens (a refused value stops). False when refused or declined.
    bool confirmStore(const OfficerForm& values, const ShownOfficer* shown, const QString& question,
                      bool checkValues);
    // A list shows a stored value it has no item for as no item, marked with the value, and
    // keeps it until the player picks an item.
    void showListValue(QComboBox* list, int value);
    static int listValue(const QComboBox* list);

    // The game texts of the window, each in its own box.
    static constexpr std::array<OfficerText, 8> kTexts{
        OfficerText::FamilyName,   OfficerText::GivenName,  OfficerText::FamilyReading,
        OfficerText::GivenReading, OfficerText::Biography1, OfficerText::Biography2,
        OfficerText::Biography3,   OfficerText::Biography4};
    // The range of the year and lifespan bars.
    static constexpr int kBarMinimum = 1;
    static constexpr int kBarMaximum = 9999;

    AppContext& ctx_;
    OfficerDocument& document_;
    std::optional<ShownOfficer> shown_;
    OfficerForm placed_;              // the values showForm placed last
    UiScript shownScript_;            // the script the controls show their texts in
    bool filling_ = false;            // the window, not the user, is setting the controls
    OfficerForm untyped_;             // form() as showForm left it: anything else is typed work
    bool typedBeforeSwitch_ = false;  // typed work carried through a script switch

    // Kept values of the option pictures and dialogs.
    int selectedGender_ = 1;
    int selectedOrigin_ = 0;
    int selectedStatus_ = 7;
    std::int32_t selectedCastle_ = 0;
    std::int32_t selectedPortrait_ = 0;
    std::optional<PortraitPicture> portraitPicture_;
    std::array<RelatedOfficerView, 4> related_;

    // What opening the portrait libraries found wrong, told once the editor is shown.
    std::vector<Problem> libraryProblems_;

    std::optional<QPoint> manualDragOffset_;  // when the platform cannot move the window itself

    // The controls, named for what they hold; their object names are the window's control names.
    std::array<GameTextEdit*, 2> nameEdits_{};              // tx_Name1(0) family, (1) given
    std::array<GameTextEdit*, 2> readingEdits_{};           // tx_DY(0), tx_DY(1)
    QComboBox* distributionList_ = nullptr;                 // Com_PX (hidden)
    QLineEdit* distributionValue_ = nullptr;                // tx_PX (hidden)
    QLabel* bloodClanText_ = nullptr;                       // Label7(0) (hidden)
    QLineEdit* bloodClanValue_ = nullptr;                   // tx_XZ (hidden)
    QLabel* portraitBox_ = nullptr;                         // CG_PIC
    EditorPictureButton* portraitButton_ = nullptr;         // Pic_CG(0)
    std::array<OptionTile*, 2> genderTiles_{};              // Pic_opt(0) 女, Pic_opt(1) 男
    VoiceDropDown* voice_ = nullptr;                        // Pic_Sen, PIC_snd(0..12), Pic_sen2
    std::array<OptionTile*, 8> originTiles_{};              // Pic_opt_CZ(0..7)
    std::array<OptionTile*, 2> statusTiles_{};              // Pic_opt_SF(0) 家臣, (1) 浪人
    std::array<EditorPictureButton*, 8> changeButtons_{};   // Pic_Chang_LL(0..7)
    std::array<QLabel*, 5> abilityLabels_{};                // lb4W(0..4)
    std::array<QComboBox*, 5> aptitudeLists_{};             // Com_SS(0..4)
    QComboBox* tacticList_ = nullptr;                       // COB_ZF
    QComboBox* appearanceList_ = nullptr;                   // COM_INOUT
    QComboBox* styleList_ = nullptr;                        // COMLLF
    QLabel* castleNameLabel_ = nullptr;                     // lb_CityName
    std::array<QLabel*, 4> relatedNameLabels_{};            // LB_XXWJ(0..3)
    std::array<QLabel*, 4> relatedPictures_{};              // PIC_SWJ(0..3)
    std::array<QLineEdit*, 4> relatedNumbers_{};            // tx_XXWJ(0..3) (hidden)
    std::array<EditorPictureButton*, 3> clearButtons_{};    // Pic_cancel(0..2)
    QLabel* affinityWarning_ = nullptr;                     // Label5
    std::array<EditorPictureButton*, 2> minimumButtons_{};  // Pic_Min(0) year, (1) lifespan
    std::array<EditorPictureButton*, 2> maximumButtons_{};  // Pic_Max(0), Pic_Max(1)
    QScrollBar* yearBar_ = nullptr;                         // pbar_year
    QScrollBar* lifespanBar_ = nullptr;                     // pbar_age
    QLineEdit* birthYearEdit_ = nullptr;                    // TX_year
    QLineEdit* lifespanEdit_ = nullptr;                     // TX_age
    std::array<QLabel*, 7> yearLabels_{};  // lb_sm(0) death year, lb_sm(1..6) scenario ages
    std::array<BiographyLine*, 4> biographyLines_{};  // Tx_Lz(0..3)
    QPushButton* exportButton_ = nullptr;             // Command3
    EditorPictureButton* modifyButton_ = nullptr;     // Pic_YN(0)
    EditorPictureButton* addButton_ = nullptr;        // Pic_YN(1)
    EditorPictureButton* quitButton_ = nullptr;       // Pic_YN(2)
    QLabel* heldOfficerLabel_ = nullptr;              // what the editor holds
};

}  // namespace kestrix::ui
