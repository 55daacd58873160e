#pragma once

#include "base/texto.h"

class QLineEdit;

namespace zirn {

/// Where the text of a field goes: a project file, or the catalogue database (a city, the user, a row of
/// the catalogue), whose texts the project files and the reports then take.
enum class GuardaTexto { Arquivo, BancoDeDados };

/// What a text field says of the letters `fora` that where its text goes cannot hold, which it leaves out:
/// "O arquivo não guarda a letra "μ", …", "O banco de dados não guarda as letras "μ東", …".
QString letrasDeFora(const QString& fora, GuardaTexto guarda, Idioma idioma);

/// Why a save wrote nothing: a text of the project, which the window shows as it is (a catalogue row may hold
/// any letter), has a letter that the file cannot hold. The text and its letters follow.
inline constexpr Texto textoForaDoArquivo{
    "Um texto do projeto tem letras que o arquivo não guarda, e nada foi gravado. Troque-as no campo ou no "
    "catálogo e salve outra vez.",
    "Un texto del proyecto tiene letras que el archivo no guarda, y nada fue grabado. Cámbielas en el campo "
    "o en el catálogo y salve otra vez."};

/// Makes `line`, whose text a file or the catalogue keeps, take only the letters that the program's files
/// hold. The letters typed or pasted are composed first (`letrasCompostas`); one outside them is left out,
/// and the field says so beside it in `idioma`, naming where its text goes; the rest of a paste stays. Then
/// the field keeps at most `limite` letters (none, 0), so that a letter left out leaves its room to the
/// letters after it: the field's own `maxLength`, which would cut a paste before its letters are looked at,
/// is left as it is. A text put there by the program is shown as it is.
void soLetrasDoArquivo(QLineEdit* line, Idioma idioma, GuardaTexto guarda = GuardaTexto::Arquivo,
                       int limite = 0);

/// Makes `line` show the start of a text longer than its room whenever it is not being typed in: once the
/// focus leaves it, and as the program puts a text there. Typing shows the place typed at, as ever.
void mostrarInicio(QLineEdit* line);

} // namespace zirn
