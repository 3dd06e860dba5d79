/*
 * Maps the dictionary's language to a Qt base catalogue and keeps at most one such translator
 * installed, replacing it on each call.
 */
#include "app/qt_translations.h"

#include "base/dictionary.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace niv {

QString CatalogoQt(int idioma)
{
    switch (idioma) {
    case Dicionario::Espanhol:
        return QStringLiteral("qtbase_es");
    case Dicionario::Ingles:
        return QString();
    // Every other language value, unknown ones included, gets the Portuguese catalogue.
    default:
        return QStringLiteral("qtbase_pt_BR");
    }
}

bool InstalaTraducoesQt(int idioma)
{
    // One catalogue at a time: the one installed last is taken out first.
    static std::unique_ptr<QTranslator> instalado;
    if (instalado) {
        QCoreApplication::removeTranslator(instalado.get());
        instalado.reset();
    }
    const QString catalogo = CatalogoQt(idioma);
    if (catalogo.isEmpty())
        return true;
    auto tradutor = std::make_unique<QTranslator>();
    // The old translator is already removed, so a failed load leaves none installed and Qt's texts
    // fall back to English.
    if (!tradutor->load(catalogo, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(tradutor.get());
    instalado = std::move(tradutor);
    return true;
}

} // namespace niv
