#pragma once
// Loading the settings into the process singleton at start and whenever the data load
// starts. The environment record read from the POS database joins this class with the
// database access.
#include <functional>

namespace vx::core {

class TInicializadorWSLocal {
 public:
  // Replaces the singleton's settings with the program folder's ini and sets
  // AcessoBancoDeDadosPOS.
  static void CarregarIni();
  // Writes the singleton's [BancoDados] settings to the current folder's ini, when loaded.
  static void GravarIni();
  static void CarregarGravarIni();
  // Clears the singleton's messages, loads the settings, writes them back when the
  // database is not fully configured, then tests the POS database. Any failure is raised
  // again as a plain error with the same message.
  static void Inicializar();

  // The POS database test that ends Inicializar; the database access sets it.
  static void SetInicializaBancoDeDados(std::function<void()> pTeste);
};

}  // namespace vx::core
