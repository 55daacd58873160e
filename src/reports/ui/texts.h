/*
 * Keeps the wording shown to the user as compile-time pairs, Portuguese first and Spanish second,
 * with `same` giving both languages one wording. The constants hold no state and do no formatting:
 * code that shows a text picks the language and fills any %1 itself.
 */
#pragma once

#include "base/texto.h"

/// The texts of the print dialogs.
namespace zirn::texts {

inline constexpr Texto quadroCurvas{"Quadro de Montagem das Curvas", "Cuadro de Montaje de las Curvas"};
inline constexpr Texto quadroRelatorio{"Quadro de Montagem do Relatório", "Cuadro de Montaje del Informe"};
inline constexpr Texto quadroImpressao{"Quadro de Impressão", "Cuadro de Impresión"};
// The leading blank is part of the text in both languages, unlike the other labels.
inline constexpr Texto nomeProjeto{" Nome do Projeto:", " Nombre del Proyecto:"};
inline constexpr Texto checkQH = same("[ Q x H ]");
inline constexpr Texto checkQNpsh = same("[ Q x NPSH ]");
inline constexpr Texto checkQPotencia{"[ Q x POTÊNCIA_eixo ]", "[ Q x POTENCIA_eje ]"};
inline constexpr Texto checkQEficiencia{"[ Q x EFICIÊNCIA_bomba ]", "[ Q x EFICIENCIA_bomba ]"};
inline constexpr Texto capaApresentacao{"Capa de Apresentação", "Fachada de Presentación"};
inline constexpr Texto tabulacaoCurvas{"Tabulação das Curvas", "Tabulación de las Curvas"};
inline constexpr Texto relatorio{"Relatório", "Informe"};
inline constexpr Texto cliente = same("Cliente:");
inline constexpr Texto telefone{"Telefone:", "Telefono:"};
// In Qt button and menu texts, the & marks the next letter as the shortcut and is not shown; a
// translation needs its own &.
inline constexpr Texto abrirCurvas{"&Abrir Curva(s) para Impressão", "&Abrir Curva(s) para Impresión"};
inline constexpr Texto abrirRelatorio{"&Abrir Relatório para Impressão", "&Abrir Informe para Impresión"};
inline constexpr Texto atualizarLista{"Atualizar &Lista", "Actualizar &Lista"};
inline constexpr Texto excluir = same("&Excluir");
inline constexpr Texto clienteInicial = same("GENÉRICO");
inline constexpr Texto telefoneInicial = same("(00) 0000-0000");
inline constexpr Texto projetoCurvas{"Projeto 001", "Proyecto 001"};
inline constexpr Texto projetoSelecao{"PROJETO 0001", "PROYECTO 0001"};
// Stays in Portuguese for both languages, where `projetoSelecao` turns into "PROYECTO 0001".
inline constexpr Texto projetoIrrigacao = same("PROJETO 0001");

// Adjacent literals join into one string, so the blank ending each first half separates the
// sentences, and only the comma divides the languages.
inline constexpr Texto instalarPdf{
    "Para salvar arquivo em PDF é necessário instalar o programa CutePDF Writer. "
    "Você deseja instalar?",
    "Para salvar archivo en PDF es necesario instalar el programa CutePDF Writer. "
    "Ud. desea instalar?"};
inline constexpr Texto avisoImpressao{"Aviso de Impressão", "Aviso Impresión"};
inline constexpr Texto salvarComo{"Salvar PDF", "Salvar PDF"};
// Qt file dialogs take the pattern from the parentheses, so (*.pdf) must stay intact in both
// languages.
inline constexpr Texto filtroPdf{"Arquivos PDF (*.pdf)", "Archivos PDF (*.pdf)"};

// %1 is a placeholder to fill before showing; both languages must keep it.
inline constexpr Texto excluirUm{"Você tem certeza que quer excluir %1 ?",
                                 "Ud. tiene certeza que quer excluir %1 ?"};
// Here %1 stands before the noun as a count: with 3, "estes 3 itens".
inline constexpr Texto excluirVarios{"Você tem certeza que quer excluir estes %1 itens ?",
                                     "Ud. tiene certeza que quer excluir estes %1 archivos ?"};
inline constexpr Texto confirmarExclusao{"Confirmar Exclusão de Arquivo(s)",
                                         "Confirmar Exclusión de Archivo(s)"};
inline constexpr Texto naoExcluido{"Não foi possível excluir o arquivo.",
                                   "No fue posible excluir el archivo."};
inline constexpr Texto pastaAusente{"A pasta não existe mais.", "La carpeta ya no existe."};

} // namespace zirn::texts
