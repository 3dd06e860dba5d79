#pragma once

namespace niv {

class TCaderneta;

// Configurar Relatórios > "Identificar Modelo de Relatório": the template
// dialog TForm3, whose "OK" rewrites the program settings file rm4718.ini.
// It lives with the settings files, which the reports' layer cannot reach.
void identificarrelatrios1click(TCaderneta &caderneta);

} // namespace niv
