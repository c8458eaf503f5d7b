// The commander biorhythm window.
#pragma once

int RegisterBioClass();
