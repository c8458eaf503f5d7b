/*
 * Works out a country's turn income, with 0 for a country number that is invalid.
 */
#include "rules/turn_income.h"

#include "model/country.h"
#include "model/game_image.h"

int32_t ComputeTurnIncome(int country) {
  Country c;
  if (country < 1 || country > kCountryCount || !c.Attach(country)) return 0;
  GameImage image;
  return image.GetIncomePerCity() * c.GetCityCount();
}
