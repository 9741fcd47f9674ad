#pragma once
// PXPGlobalClass: the process-wide theme access of the interface kit. It
// answers whether themed drawing is in force, which colour scheme of the
// standard theme is active, and a palette of 28 numbered colours. Every
// operation runs under one recursive lock, so that windows on several threads
// read the theme one at a time. The one object is PXPGlobal.
#include <cstdint>
#include <string>

#include "runtime/core/lock.h"

namespace tq {

class PXPGlobalClass {
 public:
  PXPGlobalClass();
  ~PXPGlobalClass();
  PXPGlobalClass(const PXPGlobalClass&) = delete;
  PXPGlobalClass& operator=(const PXPGlobalClass&) = delete;

  // True when themed drawing is in force; windows theme themselves only then.
  bool ISTHEMEACTIVE();
  // The theme's file name and colour-scheme name, each cut to its size.
  void GETCURRENTTHEMENAME(std::size_t fileSize, std::string& fileName, std::size_t schemeSize,
                           std::string& schemeName);
  std::int32_t GETSYSCOLOR(int index);
  static std::int32_t RGB(int red, int green, int blue);
  // Blend: weight/1000 (weight >= 100) or weight/100 of colour1, the rest colour2.
  static std::int32_t LIGHTCOLOR(std::int32_t colour1, std::int32_t colour2, int weight);
  // Palette colour 1 to 28 (any other number gives 0).
  std::int32_t GETCOLOR(int number);
  bool ISLUNACOLORSACTIVE();
  void USELUNACOLORS(bool on);

  bool HASLIB = false;  // a theme source is present
  bool LUNACOLORS = true;

 private:
  rt::Lock CRIT;
};

// The process's theme object.
extern PXPGlobalClass PXPGlobal;

}  // namespace tq
