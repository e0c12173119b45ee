#pragma once
// Qt's own texts (file and folder dialogs, standard buttons) in Simplified Chinese, like the rest
// of the interface, whatever the desktop's language.

class QCoreApplication;

namespace kestrix::ui {

// Loads Qt's Simplified Chinese translations (qtbase_zh_CN from Qt's translations folder) into
// `app`. False when they are not there: Qt's texts then stay in English and nothing else changes.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace kestrix::ui
