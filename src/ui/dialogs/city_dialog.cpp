/*
 * Builds the city dialog: a painted map as the background, one checkable picture button per castle
 * at a fixed twip place, a name label and the OK button. The constructor checks the icon of the
 * castle it is given. A click goes through pickCastle, which moves the check, stores the castle,
 * sets picked_ and rewrites the label. OK emits castleChosen only when picked_ is set and then
 * accepts in every case, so OK without a click hands nothing back. The map land and the icons are
 * both drawn from kIconPlaces, so the islands sit under the icons.
 */
#include "ui/dialogs/city_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "core/encoding/unicode.h"
#include "core/text/text.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

// Side of the square castle icon in twips; MapPicture adds half of it to an icon's left and top to
// find the icon's centre.
constexpr int kIconTwips = 270;

// Left and top of each castle's icon on the map, in twips.
constexpr std::array<QPoint, kCastleCount> kIconPlaces{{
    {12240, 240},  {12460, 1400}, {12000, 1080}, {12250, 2150}, {11840, 2560}, {11650, 2940},
    {11340, 3570}, {10670, 3300}, {11720, 1440}, {11340, 2500}, {11136, 2870}, {10710, 4140},
    {10280, 4400}, {10090, 5190}, {10240, 3930}, {9710, 3840},  {9920, 4520},  {9520, 4840},
    {9170, 4320},  {9210, 3470},  {8800, 4020},  {10470, 2760}, {9470, 3110},  {8640, 3080},
    {8510, 2730},  {8150, 3000},  {7740, 3420},  {8840, 4840},  {8370, 5000},  {8040, 4750},
    {7850, 4300},  {7980, 3800},  {8400, 3560},  {7200, 4920},  {7430, 3770},  {7220, 4120},
    {6880, 4020},  {6600, 3140},  {6350, 3610},  {6260, 4440},  {6470, 4110},  {6880, 4560},
    {6080, 4920},  {6000, 3760},  {5530, 3610},  {4600, 3450},  {3610, 3350},  {5800, 3280},
    {4700, 3030},  {5200, 4070},  {5660, 4480},  {4530, 4230},  {4190, 4450},  {4860, 4600},
    {4200, 4900},  {3010, 3850},  {3160, 4280},  {2750, 3480},  {2370, 4000},  {2140, 3620},
    {1960, 4070},  {2610, 4360},  {2360, 4700},  {2740, 4880},  {1860, 5020},  {2220, 5360},
}};

// The map: sea, and land drawn as overlapping rounded fields around the castles, so the islands
// follow the places the icons stand on.
QPixmap MapPicture(QSize size) {
    QPixmap map(size);
    map.fill(QColor(52, 88, 120));
    QPainter p(&map);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath land;
    land.setFillRule(Qt::WindingFill);  // overlapping fields are one island, not holes
    for (const QPoint& place : kIconPlaces) {
        // The land field for each castle is an ellipse of 40 by 34 pixels around the icon's
        // centre. The radii are fixed pixels, so they do not scale with Px the way the places do.
        const QPointF centre(Px(place.x() + kIconTwips / 2), Px(place.y() + kIconTwips / 2));
        land.addEllipse(centre, 40, 34);
    }
    // Merging the overlapping ellipses into one outline makes the gold pen trace only the coast,
    // not the inner edges of every ellipse.
    land = land.simplified();
    p.setPen(QPen(colours::kGold, 2));
    p.setBrush(QColor(128, 146, 92));
    p.drawPath(land);
    p.setPen(QPen(colours::kLacquerDark, 4));
    p.setBrush(Qt::NoBrush);
    // The frame is inset by 2 pixels so the 4-pixel pen stays inside the pixmap.
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2));
    return map;
}

// A castle icon: a keep with a roof, lacquer-red when chosen.
QPixmap CastlePicture(QSize size, QColor roof) {
    QPixmap picture(size);
    // A transparent fill lets the map show around the keep.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    p.setPen(QPen(colours::kInk, 1));
    p.setBrush(colours::kCream);
    // The body covers the middle half of the width and the lower half of the height. The roof is
    // drawn after it, so the roof overlaps the body's top edge.
    p.drawRect(QRectF(w * 0.25, h * 0.45, w * 0.5, h * 0.5));
    p.setBrush(roof);
    QPolygonF top;
    top << QPointF(w * 0.08, h * 0.5) << QPointF(w * 0.5, h * 0.05) << QPointF(w * 0.92, h * 0.5);
    p.drawPolygon(top);
    return picture;
}

}  // namespace

CityDialog::CityDialog(std::int32_t castle, const QString& castleName, UiScript script,
                       QWidget* parent)
    : QDialog(parent, Qt::Tool), script_(script), castle_(castle) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("城市选择"));
    resize(Px(kWidthTwips), Px(kHeightTwips));
    SetBackground(this, MapPicture(size()));

    // The three pictures are made once and shared by every icon: a dark roof at rest, gold on
    // hover and lacquer when checked.
    const QSize iconSize(Px(kIconTwips), Px(kIconTwips));
    const QPixmap normal = CastlePicture(iconSize, QColor(60, 60, 70));
    const QPixmap hover = CastlePicture(iconSize, colours::kGold);
    const QPixmap chosen = CastlePicture(iconSize, colours::kLacquer);
    for (int i = 0; i < kCastleCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* icon = new PictureButton(QString(), this);
        icon->setObjectName(QStringLiteral("Pic_ico(%1)").arg(i));
        // The tooltip name is the castle's bytes with spaces trimmed, shown in the dialog's script
        // and trimmed again as text.
        const QString name = DisplayText(TrimSpaces(CastleName(i)), script).trimmed();
        icon->setToolTip(name);
        icon->setAccessibleName(name);
        icon->setCheckable(true);
        icon->setPictures(normal, hover, chosen);
        PlaceTwips(icon, kIconPlaces[k].x(), kIconPlaces[k].y(), kIconTwips, kIconTwips);
        // i is captured by value, so each icon picks its own castle.
        connect(icon, &QAbstractButton::clicked, this, [this, i] { pickCastle(i); });
        icons_[k] = icon;
    }

    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName(QStringLiteral("lb_CityName"));
    nameLabel_->setFont(PartFont(QStringLiteral("黑体"), 15, true));
    QPalette pal = nameLabel_->palette();
    pal.setColor(QPalette::WindowText, QColor(224, 224, 224));
    nameLabel_->setPalette(pal);
    PlaceTwips(nameLabel_, 480, 1080, 2790 + 1500, 435);
    // The first label uses the name passed in by the editor; later labels are built from
    // CastleName by pickCastle.
    nameLabel_->setText(QStringLiteral("所选择城市：") + castleName);

    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(okButton_, 6720, 5640, 1335, 495);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        if (picked_)
            Q_EMIT castleChosen(castle_, ToUiScript(CastleName(castle_), script_));
        accept();
    });

    // A castle outside 0..kCastleCount-1 (for example -1) leaves every icon unchecked, and picked_
    // stays false until a click.
    if (castle_ >= 0 && castle_ < kCastleCount)
        icons_[static_cast<std::size_t>(castle_)]->setChecked(true);
}

void CityDialog::pickCastle(int i) {
    // An index outside the castle range is ignored, so the current pick and label stay as they
    // are.
    if (i < 0 || i >= kCastleCount)
        return;
    castle_ = i;
    picked_ = true;
    // The icons are checkable on their own and have no group. A click on the icon that is already
    // checked toggles it off, and this loop checks it again and unchecks every other icon.
    for (int k = 0; k < kCastleCount; ++k)
        icons_[static_cast<std::size_t>(k)]->setChecked(k == i);
    // The label is built in code-page-936 bytes, as the prefix converted plus the castle's bytes,
    // and then shown in the dialog's script.
    nameLabel_->setText(DisplayText(Utf8ToCp936("所选择城市：") + CastleName(i), script_));
}

}  // namespace kestrix::ui
