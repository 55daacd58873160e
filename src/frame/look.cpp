/*
 * Sets the application-wide style, palette, font, locale and stock translations, and converts
 * between `Idioma` and `QLocale`. `applyStockLanguage` makes a language's locale the default, and
 * `idiomaDoLocale` reads it back from there, so its answer follows the program only after that
 * call.
 */
#include "frame/look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace zirn {

void applyLook()
{
    QApplication::setStyle("Fusion");

    QPalette palette(colors::panel, colors::panel);
    palette.setColor(QPalette::Highlight, colors::brand.lighter(140));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF8, 0xFB));
    palette.setColor(QPalette::Link, colors::brand);
    palette.setColor(QPalette::LinkVisited, colors::brand);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Base, colors::panel);
    QApplication::setPalette(palette);

    QFont font("Liberation Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
}

QLocale localeOf(Idioma idioma)
{
    return QLocale(idioma == Idioma::Espanhol ? QLocale::Spanish : QLocale::Portuguese,
                   idioma == Idioma::Espanhol ? QLocale::Spain : QLocale::Brazil);
}

Idioma idiomaDoLocale()
{
    // Any language but Spanish counts as Portuguese.
    return QLocale().language() == QLocale::Spanish ? Idioma::Espanhol : Idioma::Portugues;
}

void applyStockLanguage(Idioma idioma)
{
    QLocale::setDefault(localeOf(idioma));
    constexpr Texto catalogue{"qtbase_pt_BR", "qtbase_es"};
    // Deleting the old translator also takes it out of the application. It goes before the new one
    // gets the same name, so that this search has one match at most. The first time there is none,
    // and deleting null does nothing.
    delete qApp->findChild<QTranslator*>("stockTexts");
    auto* translator = new QTranslator(qApp);
    translator->setObjectName("stockTexts");
    if (translator->load(catalogue(idioma), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace zirn
