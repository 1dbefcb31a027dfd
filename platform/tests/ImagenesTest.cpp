/*
 * Checks that loading the image library gives null when its folder is absent, lacks the file, or
 * holds one that is not a library.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Imagenes.h"

namespace fs = std::filesystem;

TEST(Imagenes, CargaGivesNullWhenTheLibraryIsMissingOrNotALibrary) {
  // The process id keeps simultaneous runs apart.
  const fs::path dir = fs::temp_directory_path() / ("kesu_imagenes_" + std::to_string(getpid()));
  fs::create_directories(dir);
  EXPECT_EQ(Imagenes::Carga((dir / "no_existe").string()), nullptr);
  EXPECT_EQ(Imagenes::Carga(dir.string()), nullptr);
  std::ofstream(dir / Imagenes::kFichero) << "esto no es una biblioteca";
  EXPECT_EQ(Imagenes::Carga(dir.string()), nullptr);
  EXPECT_EQ(Imagenes::Carga(dir.string() + "/"), nullptr);
  fs::remove_all(dir);
}
