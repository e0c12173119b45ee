#pragma once
// Labels that show a value beside a caption drawn on the background (an ability, the death year,
// the castle, a related officer). A label with an accessible name hides its text from screen
// readers; a value label gives the caption as its name and what it shows as its value.

class QLabel;
class QString;

namespace kestrix::ui {

void MarkValueLabel(QLabel* label, const QString& caption);

}  // namespace kestrix::ui
