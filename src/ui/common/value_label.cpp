/*
 * Gives marked QLabels their own accessible interface. MarkValueLabel tags the label with a
 * dynamic property and, once per process, installs a factory that Qt asks for each object's
 * interface. The factory answers only for tagged labels and returns null otherwise, so Qt uses its
 * default.
 */
#include "ui/common/value_label.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace kestrix::ui {

namespace {

const char* const kValueLabel = "kestrixValueLabel";

class ValueLabelAccessible final : public QAccessibleWidget {
  public:
    explicit ValueLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        // The label's text is its Value, and also its Description unless one was set.
        if (t == QAccessible::Value ||
            (t == QAccessible::Description && label->accessibleDescription().isEmpty()))
            return label->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ValueLabelFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kValueLabel).toBool())
        return new ValueLabelAccessible(label);
    return nullptr;
}

}  // namespace

void MarkValueLabel(QLabel* label, const QString& caption) {
    // The static initialiser runs the installation exactly once, however many labels are marked.
    static const bool installed = [] {
        QAccessible::installFactory(ValueLabelFactory);
        return true;
    }();
    (void)installed;
    // Marked first: naming the label may already ask for its interface.
    label->setProperty(kValueLabel, true);
    label->setAccessibleName(caption);
}

}  // namespace kestrix::ui
