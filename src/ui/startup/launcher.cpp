/*
 * Runs the first window: two edition radio buttons with hover hints and two editor buttons, each
 * usable only when its startup hook is set. The constructor ends in load, which loads the code
 * tables (ending the program on failure), sets the edition to Japanese and may choose a Wine
 * prefix. Pressing an editor button resolves ctx.paths once and opens the splash or the item
 * editor. It then sets chosen_ and hides the launcher. closeEvent ends the program only when no
 * editor was chosen.
 */
#include "ui/startup/launcher.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "core/config/native_path.h"
#include "core/config/wine_prefixes.h"
#include "core/encoding/encoding.h"
#include "core/io/messages.h"
#include "core/settool/zad_ini.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/startup/splash.h"

namespace kestrix::ui {

namespace {

// Indexed like editionOptions_: the hint for the option under the pointer.
const QString kHints[2] = {QStringLiteral("日文版游戏中，新武将编辑输入！"),
                           QStringLiteral("繁体中文版游戏中，新武将编辑输入！")};

}  // namespace

LauncherWindow::LauncherWindow(AppContext& ctx, StartupHooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("启动程序选择"));
    FixClientTwips(this, 5280, 3030);
    SetBackground(this, WindowBackground(size()));

    QFont heading = UiFont(10.5);
    heading.setBold(true);
    const QString headings[2] = {QStringLiteral("编辑启动项选择：语言"),
                                 QStringLiteral("编辑工具选择")};
    const int headingTops[2] = {180, 1680};
    for (int i = 0; i < 2; ++i) {
        headingLabels_[i] = new QLabel(headings[i], this);
        headingLabels_[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        headingLabels_[i]->setFont(heading);
        PlaceTwips(headingLabels_[i], 360, headingTops[i], 4560, 300);
    }

    const QString options[2] = {QStringLiteral("日本语"), QStringLiteral("中文")};
    for (int i = 0; i < 2; ++i) {
        editionOptions_[i] = new QRadioButton(options[i], this);
        editionOptions_[i]->setObjectName(QStringLiteral("OP(%1)").arg(i));
        // Mouse tracking lets MouseMove reach eventFilter without a button held, so the hint
        // follows the pointer.
        editionOptions_[i]->setMouseTracking(true);
        editionOptions_[i]->installEventFilter(this);
        PlaceTwips(editionOptions_[i], i == 0 ? 720 : 2940, 540, 1800, 330);
        connect(editionOptions_[i], &QRadioButton::clicked, this,
                [this, i] { onEditionClicked(i); });
    }
    // Matches the Japanese edition that load sets. clicked fires only on a user click, so this
    // line does not call onEditionClicked.
    editionOptions_[0]->setChecked(true);

    hintFrame_ = new QGroupBox(this);
    hintFrame_->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(hintFrame_, 360, 930, 4560, 600);
    hintLabel_ = new QLabel(hintFrame_);
    hintLabel_->setObjectName(QStringLiteral("LB"));
    hintLabel_->setAlignment(Qt::AlignCenter);
    QPalette hint = hintLabel_->palette();
    hint.setColor(QPalette::WindowText, colours::kLacquer);
    hintLabel_->setPalette(hint);
    PlaceTwips(hintLabel_, 60, 90, 4440, 420);

    officerEditorButton_ = new PictureButton(QStringLiteral("新武将编辑"), this);
    officerEditorButton_->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(officerEditorButton_, 600, 2100, 1920, 600);
    connect(officerEditorButton_, &QAbstractButton::clicked, this,
            &LauncherWindow::onOfficerEditorClicked);
    itemEditorButton_ = new PictureButton(QStringLiteral("新物品编辑"), this);
    itemEditorButton_->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(itemEditorButton_, 2760, 2100, 1920, 600);
    connect(itemEditorButton_, &QAbstractButton::clicked, this,
            &LauncherWindow::onItemEditorClicked);

    // A window this build does not have cannot be opened.
    const QString absent = QStringLiteral("此编辑器尚未包含在本版本中");
    // An empty hook leaves its button disabled, so the click handlers run only when the hook is
    // set.
    if (!hooks_.openOfficerEditor) {
        officerEditorButton_->setEnabled(false);
        officerEditorButton_->setToolTip(absent);
    }
    if (!hooks_.createItemEditor) {
        itemEditorButton_->setEnabled(false);
        itemEditorButton_->setToolTip(absent);
    }

    CenterOnScreen(this);
    // When load fails it has already asked the shell to quit, and loaded() lets the caller stop
    // too.
    loaded_ = load();
}

namespace {

// Converts through UTF-16, so non-ASCII folder names survive.
QString NativeText(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// Any value outside the listed cases gives an empty string.
QString SourceText(PrefixSource source) {
    switch (source) {
        case PrefixSource::WinePrefixVariable:
            return QStringLiteral("WINEPREFIX");
        case PrefixSource::HomeWine:
            return QStringLiteral("Wine");
        case PrefixSource::Steam:
            return QStringLiteral("Steam");
        case PrefixSource::FlatpakSteam:
            return QStringLiteral("Flatpak Steam");
        case PrefixSource::Lutris:
            return QStringLiteral("Lutris");
        case PrefixSource::Bottles:
            return QStringLiteral("Bottles");
    }
    return {};
}

// "<prefix>（Steam；日文版 C:\...）": where the prefix is, who made it, which editions it holds.
QString DescribePrefix(const FoundPrefix& found) {
    QStringList installs;
    for (const GameInstall& install : found.installs) {
        // An install of the Traditional Chinese edition gets that label; an install of any other
        // edition gets the Japanese label. The install path is converted from code page 936.
        installs << FromUtf8(install.edition == kEditionTC ? msg::kTraditionalChineseEdition
                                                           : msg::kJapaneseEdition) +
                        QLatin1Char(' ') + FromCp936(install.installPath);
    }
    return QStringLiteral("%1（%2；%3）")
        .arg(NativeText(found.prefix), SourceText(found.source),
             installs.join(QStringLiteral("，")));
}

}  // namespace

void LauncherWindow::OfferGamePrefix() {
    // Without prefix places there is nothing to search or remember.
    if (!ctx_.prefixPlaces)
        return;
    const PrefixOffer offer = PrefixOfferAtStart(*ctx_.prefixPlaces);
    std::optional<std::filesystem::path> prefix = PrefixWithoutAsking(offer);
    // A prefix taken without asking is announced only the first time; a remembered prefix is used
    // silently.
    if (prefix && !offer.remembered) {
        ctx_.shell.information(
            this, ProgramTitle(),
            FromUtf8(msg::kPrefixFound) + QLatin1Char('\n') + DescribePrefix(offer.found[0]));
    } else if (!prefix && offer.found.size() > 1) {
        QStringList items;
        for (const FoundPrefix& found : offer.found)
            items << DescribePrefix(found);
        const int chosen = ctx_.shell.chooseItem(this, FromUtf8(msg::kPrefixChoiceTitle),
                                                 FromUtf8(msg::kPrefixChoiceLabel), items);
        // An answer outside the list leaves no prefix, and the function returns below.
        if (chosen >= 0 && chosen < static_cast<int>(offer.found.size()))
            prefix = offer.found[static_cast<std::size_t>(chosen)].prefix;
    }
    if (!prefix)
        return;
    // Set on this process, so programs it starts later inherit the prefix.
    qputenv("WINEPREFIX", QFile::encodeName(NativeText(*prefix)));
    if (offer.remembered)
        return;
    // A failure to remember is only a warning; the prefix is still used for this run.
    if (const Outcome<> kept = RememberPrefix(*ctx_.prefixPlaces, *prefix); !kept)
        ctx_.shell.warning(this, ProgramTitle(), FromUtf8(kept.problem().Text()));
}

bool LauncherWindow::load() {
    // Without complete tables every converted name would be garbage; stop before anything is
    // edited and say which file is at fault.
    const Outcome<> tables = LoadAllTables(ctx_.programFolder);
    if (!tables.ok()) {
        ctx_.shell.problem(this, tables.problem(), ProgramTitle());
        ctx_.shell.quit();
        return false;
    }
    // Matches OP(0), which the constructor checks.
    ctx_.edition = kEditionJP;
    OfferGamePrefix();
    return true;
}

void LauncherWindow::resolvePaths() {
    // The first editor choice fixes the paths for the whole run; a later call, even for another
    // edition, changes nothing.
    if (ctx_.pathsLoaded)
        return;
    // Zad.ini of the program folder, else of the player's own config folder.
    const std::filesystem::path iniFolder =
        ZadIniToRead(ZadIniFoldersOf(ctx_.programFolder)).parent_path();
    // LoadPath is given the folder of the Zad.ini that would be read, not the file itself.
    LoadPathResult result = kestrix::LoadPath(ctx_.edition, ProgramPathString(iniFolder));
    for (const std::string& warning : result.warnings) {
        ctx_.shell.warning(this, ProgramTitle(), FromUtf8(warning));
    }
    ctx_.paths = std::move(result.paths);
    ctx_.pathsLoaded = true;
}

void LauncherWindow::onEditionClicked(int index) {
    // The option index is cast directly to Edition. The click handlers ignore any value that is
    // neither JP nor TC.
    ctx_.edition = static_cast<Edition>(index);
}

void LauncherWindow::onOfficerEditorClicked() {
    if (ctx_.edition != kEditionJP && ctx_.edition != kEditionTC)
        return;
    resolvePaths();
    // The splash gets its own copy of the hooks and deletes itself when closed.
    auto* splash = new SplashWindow(ctx_, hooks_);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // Set before hiding, so that a later close of the hidden launcher does not end the program.
    chosen_ = true;
    hide();
}

void LauncherWindow::onItemEditorClicked() {
    if (ctx_.edition != kEditionJP && ctx_.edition != kEditionTC)
        return;
    resolvePaths();
    // A null result shows nothing, but the launcher still hides.
    if (QWidget* editor = hooks_.createItemEditor(ctx_))
        editor->show();
    chosen_ = true;
    hide();
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* event) {
    // Entering or moving over an option shows that option's hint. The event is always passed on,
    // never consumed.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i = 0; i < 2; ++i) {
            if (watched == editionOptions_[i])
                hintLabel_->setText(kHints[i]);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing before any choice ends the whole program.
    if (!chosen_)
        ctx_.shell.quit();
}

}  // namespace kestrix::ui
