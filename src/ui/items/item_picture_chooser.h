#pragma once
// The picture chooser of the item editor (Picture1): a panel over the window with the pictures
// 0 .. 72 of kahou.n13, 40 a page. A double click on a picture picks it and closes the panel.

#include <QFrame>
#include <QLabel>
#include <array>

class QMouseEvent;

namespace kestrix {
class ItemPictureLibrary;
}

namespace kestrix::ui {

class PictureButton;

// Picture `index` of the library scaled to `box`; empty without a library or picture.
QPixmap ItemPixmap(const ItemPictureLibrary* library, int index, QSize box);

// The dark lacquer of the item editor's option frames and picture boxes, texts on it in cream.
void MakeItemPanel(QWidget* widget);

// A picture box of the chooser (PICBW): shows one item picture and reports a double click.
class ItemPictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit ItemPictureBox(QWidget* parent = nullptr);

  Q_SIGNALS:
    void doubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class ItemPictureChooser : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kPagePictures = 40;

    explicit ItemPictureChooser(QWidget* parent);

    // The library the pictures come from; none shows empty pages.
    void setLibrary(const ItemPictureLibrary* library) { library_ = library; }
    // Opens the panel at its place on the first page; an open panel stays as it is.
    void open();
    void showPage(int page);
    int page() const { return page_; }

  Q_SIGNALS:
    void picked(int picture);

  private:
    void onPictureDoubleClicked(int box);  // PICBW_DblClick

    const ItemPictureLibrary* library_ = nullptr;
    int page_ = 0;
    std::array<ItemPictureBox*, kPagePictures> pictureBoxes_{};
    PictureButton* firstPageButton_ = nullptr;   // Command1
    PictureButton* secondPageButton_ = nullptr;  // Command2
    PictureButton* closeButton_ = nullptr;       // Command3
};

}  // namespace kestrix::ui
