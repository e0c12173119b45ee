// Qt's own dialogs and buttons speak Simplified Chinese once the translations are installed.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ui/common/translations.h"

using namespace kestrix::ui;

// Each private slot runs as one test, and QTEST_MAIN below builds the application whose instance
// the translations are installed on.
class TranslationsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A box built before the install gives the English baseline, so the Chinese checks that follow
    // show what the install changed.
    void standardButtonsAndDialogsReadChinese() {
        QDialogButtonBox english(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QVERIFY(english.button(QDialogButtonBox::Yes)->text().contains(QStringLiteral("Yes")));

        QVERIFY(InstallQtTranslations(*QCoreApplication::instance()));

        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel);
        // startsWith leaves room for text after the word, and QVERIFY2 prints the button's actual
        // text when the check fails.
        QVERIFY2(box.button(QDialogButtonBox::Yes)->text().startsWith(QStringLiteral("是")),
                 qPrintable(box.button(QDialogButtonBox::Yes)->text()));
        QVERIFY(box.button(QDialogButtonBox::No)->text().startsWith(QStringLiteral("否")));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));

        // Qt's own folder dialog: its labels come from the same translations.
        QFileDialog dialog;
        // Only Qt's own dialog is built from QLabel children, which findChildren can reach; a
        // native dialog would give it nothing to read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        // Either of the two words in any label's text passes, and the joined labels are printed
        // when neither is found.
        QVERIFY2(labels.join('|').contains(QStringLiteral("查看")) ||
                     labels.join('|').contains(QStringLiteral("文件")),
                 qPrintable(labels.join('|')));
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
