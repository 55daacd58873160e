/*
 * Holds the interface's shared words, each as a Portuguese and Spanish pair or, through `same`, as
 * one text for both. Calling an entry with an `Idioma` gives the text in that language, as in
 * `words::fechar(idioma)`. An ampersand marks the next letter as the Alt key's in Qt's buttons and
 * menus, so it belongs to the text and must be placed anew when a word changes.
 */
#pragma once

#include "base/texto.h"

/// Words that many windows show.
namespace zirn::words {

inline constexpr Texto tituloPrograma = same("Indústrias Varnholt S.A.");
inline constexpr Texto aviso = same("Aviso");
inline constexpr Texto ok = same("&OK");
inline constexpr Texto salvar = same("&Salvar");
inline constexpr Texto cancelar = same("&Cancelar");
inline constexpr Texto ajuda{"&Ajuda", "&Ayuda"};
inline constexpr Texto fechar{"&Fechar", "&Cerrar"};

inline constexpr Texto menuArquivo{"&Arquivo", "&Archivo"};
inline constexpr Texto menuEditar = same("&Editar");
// The mark is on the "u" because the File menu already takes Alt+A: two menus of one bar with the
// same letter would compete for it.
inline constexpr Texto menuAjuda{"Aj&uda", "Ay&uda"};
inline constexpr Texto novoCalculo{"Novo Cálculo", "Nuevo Cálculo"};
inline constexpr Texto abrirCalculo = same("Abrir Cálculo...");
inline constexpr Texto salvarCalculo = same("Salvar Cálculo");
inline constexpr Texto fecharCalculo{"&Fechar Cálculo", "&Cerrar Cálculo"};

inline constexpr Texto txtSistemasConvencionais{"Sistemas Convencionais", "Sistemas Convencionales"};
inline constexpr Texto txtSistemasIrrigacao{"Sistemas de Irrigação", "Sistemas de Irrigación"};
inline constexpr Texto txtAspersao{"Aspersão", "Aspersión"};
inline constexpr Texto txtMicroaspersao{"Microaspersão", "Microaspersión"};
inline constexpr Texto txtGotejamento{"Gotejamento", "Goteo"};

inline constexpr Texto arquivoAusente{"Arquivo não encontrado.", "Archivo no encontrado."};

/// The captions of a site's figures, which the city register and the selection window both show.
inline constexpr Texto altitude{" Altitude em Relação ao Nível do Mar", " Altitud sobre el Nivel del Mar"};
inline constexpr Texto temperatura{" Maior Temperatura da Água", " Mayor Temperatura del Agua"};

// `%1` is the mark that `QString::arg` replaces with the file; a wording without it would lose the
// name.
inline constexpr Texto substituirArquivo{"O arquivo  %1  já existe. Deseja substituí-lo?",
                                         "El archivo  %1  já existe. Desea sustituilo?"};

/// What an opening tells of a line that the design's first run changed.
inline constexpr Texto firstRunChanged{
    "O cálculo feito ao abrir o arquivo mudou o valor desta linha: o projeto aberto usa o valor que o campo "
    "mostra.",
    "El cálculo hecho al abrir el archivo cambió el valor de esta línea: el proyecto abierto usa el valor "
    "que "
    "el campo muestra."};

} // namespace zirn::words
