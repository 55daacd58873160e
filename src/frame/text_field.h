#pragma once

#include "base/texto.h"

class QLineEdit;

namespace zirn {

/// What a text field says of a letter that the files cannot hold, which it leaves out, and of several.
inline constexpr Texto letraForaDoArquivo{
    "O arquivo não guarda a letra \"%1\", que foi deixada de fora: use as letras do português ou do "
    "espanhol.",
    "El archivo no guarda la letra \"%1\", que fue dejada de lado: use las letras del portugués o del "
    "español."};
inline constexpr Texto letrasForaDoArquivo{
    "O arquivo não guarda as letras \"%1\", que foram deixadas de fora: use as letras do português ou do "
    "espanhol.",
    "El archivo no guarda las letras \"%1\", que fueron dejadas de lado: use las letras del portugués o "
    "del español."};

/// Why a save wrote nothing: a text of the project, which the window shows as it is (a catalogue row may hold
/// any letter), has a letter that the file cannot hold. The text and its letters follow.
inline constexpr Texto textoForaDoArquivo{
    "Um texto do projeto tem letras que o arquivo não guarda, e nada foi gravado. Troque-as no campo ou no "
    "catálogo e salve outra vez.",
    "Un texto del proyecto tiene letras que el archivo no guarda, y nada fue grabado. Cámbielas en el campo "
    "o en el catálogo y salve otra vez."};

/// Makes `line`, whose text a file or the catalogue keeps, take only the letters that the program's files
/// hold. The letters typed or pasted are composed first (`letrasCompostas`); one outside them is left out,
/// and the field says so beside it in `idioma`; the rest of a paste stays. A text put there by the program is
/// shown as it is.
void soLetrasDoArquivo(QLineEdit* line, Idioma idioma);

} // namespace zirn
