#pragma once

// The report commands of the Arquivo menu: the report of the book's mode
// previewed or printed, and the report designer opened on a template.
namespace niv {

class TCaderneta;

// "Visualizar Impressão": the report of the book's mode on the screen. A
// cross-section book first stores the section being edited, sorts the
// sections and saves the book; the station comes back into the section
// grid afterwards, also when the report fails. A template path that is set
// replaces the built-in layout, and a missing or damaged template stops the
// command before anything prints.
void imprimir2click(TCaderneta &caderneta);
// "Imprimir": the same through the print dialog to the printer.
void imprimir1click(TCaderneta &caderneta);

// "Nivelamento" and "Seções" of "Editar Modelo de Relatório": the designer of
// the levelling or the cross-sections report, over the book as it is, on the
// template set for that report, or on the built-in layout when none is set.
// A path naming a file that cannot be read as a template stops with its
// error and opens nothing.
void nivelamento1click(TCaderneta &caderneta);
void sees1click(TCaderneta &caderneta);

} // namespace niv
