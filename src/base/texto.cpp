/*
 * Picks a text by language and compares texts at two levels: sameText ignores case and outer
 * blanks, mesmoNome ignores only the blanks.
 */
#include "base/texto.h"

namespace zirn {

QString Texto::operator()(Idioma idioma) const
{
    return toQString(idioma == Idioma::Espanhol ? es : pt);
}

bool Texto::matches(const QString& text) const
{
    return sameText(text, toQString(pt)) || sameText(text, toQString(es));
}

bool Bilingue::matches(const QString& text) const
{
    return sameText(text, pt) || sameText(text, es);
}

bool sameText(const QString& a, const QString& b)
{
    return QStringView(a).trimmed().compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

bool mesmoNome(const QString& a, const QString& b)
{
    return QStringView(a).trimmed() == QStringView(b).trimmed();
}

QString nomeEntre(const QStringList& nomes, const QString& nome)
{
    for (const QString& entrada : nomes)
        if (mesmoNome(entrada, nome))
            return entrada;
    // A name without a match comes back as given, so the result alone does not tell that none was
    // found.
    return nome;
}

} // namespace zirn
