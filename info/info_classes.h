// The window classes of the information windows and the lists.
#pragma once

int RegisterListWindowClasses();
int RegisterInfoWindowClasses();
