// The union reports' cases of the smoke run (cvnpr/report_smoke.cpp).
#pragma once

#include <functional>
#include <string>

namespace cvnpr {

std::function<void()> SmokeUnionSummary(const std::string& files, std::string& error);
std::function<void()> SmokeUnionDetail(const std::string& files, std::string& error);
std::function<void()> SmokeUnionByFringe(const std::string& files, std::string& error);
std::function<void()> SmokeUnionWeekly(const std::string& files, std::string& error);
std::function<void()> SmokeUnionTransactions(const std::string& files, std::string& error);
std::function<void()> SmokeUnionFringes(const std::string& files, std::string& error);

}  // namespace cvnpr
