// The rows a W-2 run reads for its employees, read once for the year when the run starts: the yearly
// federal, deduction, state, locality and insurance program figures, the employees' states and
// localities, and the deduction, state, locality and insurance program setups. While one is alive on a thread it is the run's (`current`):
// the W-2 rows (BuildW2Queue, W2BoxesOf) and the electronic file take each employee's rows from it
// instead of reading them again by key. Without one (a W-2 preview of one employee) they read by key.
// The yearly rows hold only the fields those readers use (the others cleared): a reader that needs
// another field adds it to the constructor's lists, and no row of it is ever written back.
//
//   W2YearRows rows(year);   // the tables are opened and closed for the reads
//   ... W2YearRows::current() == &rows ...
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cvnpr/frame/rows_by_employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/programs.h"
#include "platform/data/tables/yearly.h"

namespace cvnpr {

class W2YearRows {
 public:
  explicit W2YearRows(int year);
  ~W2YearRows();
  W2YearRows(const W2YearRows&) = delete;
  W2YearRows& operator=(const W2YearRows&) = delete;

  // The rows of the run on this thread (nullptr: none).
  static const W2YearRows* current();

  int year() const { return year_; }
  // The employee's row of the year, or of a deduction, state or locality of the year (copies).
  std::optional<PRPRIOR_Record> prior(std::uint16_t employee) const;
  std::optional<PRPRIORS_Record> priorState(std::uint16_t employee, const std::string& state) const;
  std::optional<PRPRIORL_Record> priorLocality(std::uint16_t employee, const std::string& locality) const;
  // The employee's deductions of the year, states and localities, in their keys' order.
  RowsByEmployee<PRPRIORD_Record>::Rows priorDeductions(std::uint16_t employee) const { return priorDeductions_.of(employee); }
  RowsByEmployee<PREMPS_Record>::Rows states(std::uint16_t employee) const { return states_.of(employee); }
  RowsByEmployee<PREMPL_Record>::Rows localities(std::uint16_t employee) const { return localities_.of(employee); }
  // The employee's yearly locality rows of the year (a locality his lines carried, with or without a
  // locality row of his own).
  RowsByEmployee<PRPRIORL_Record>::Rows priorLocalities(std::uint16_t employee) const { return priorLocalities_.of(employee); }
  // The employee's yearly state rows of the year (a state his lines were taxed by, with or without a
  // state row of his own).
  RowsByEmployee<PRPRIORS_Record>::Rows priorStates(std::uint16_t employee) const { return priorStates_.of(employee); }
  // The employee's yearly rows of the states' insurance programs (state, code and his share of the year).
  RowsByEmployee<PRPRIORPROG_Record>::Rows priorPrograms(std::uint16_t employee) const { return priorPrograms_.of(employee); }
  // The setups: a deduction by number, a state by id, a locality by id, a state's localities in the
  // order of their state key.
  const PRDED_Record* deduction(std::uint16_t number) const;
  const PRSTATE_Record* state(const std::string& id) const;
  const PRLOCAL_Record* locality(const std::string& id) const;
  const std::vector<PRLOCAL_Record>& localitiesOfState(const std::string& state) const;
  // A state's insurance program rows (every edition), in the order of their state and code.
  const std::vector<PRSTPROG_Record>& programsOfState(const std::string& state) const;

 private:
  int year_;
  const W2YearRows* was_;
  RowsByEmployee<PRPRIOR_Record> prior_;
  RowsByEmployee<PRPRIORD_Record> priorDeductions_;
  RowsByEmployee<PRPRIORS_Record> priorStates_;
  RowsByEmployee<PRPRIORL_Record> priorLocalities_;
  RowsByEmployee<PREMPS_Record> states_;
  RowsByEmployee<PREMPL_Record> localities_;
  RowsByEmployee<PRPRIORPROG_Record> priorPrograms_;
  std::map<std::uint16_t, PRDED_Record> deductions_;
  std::map<std::string, PRSTATE_Record> stateSetup_;
  std::map<std::string, PRLOCAL_Record> localitySetup_;
  std::map<std::string, std::vector<PRLOCAL_Record>> localitiesByState_;
  std::map<std::string, std::vector<PRSTPROG_Record>> programsByState_;
};

// The states of the employee's yearly state rows of `year` that hold state wages or tax (a row of
// unemployment or insurance figures alone is not a W-2 state), from the run's rows where it has them.
std::vector<std::string> w2StatesWithWages(std::uint16_t employee, int year);

}  // namespace cvnpr
