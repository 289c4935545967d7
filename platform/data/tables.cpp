#include "platform/data/tables.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/rt/strings.h"

namespace data {
namespace {

// clang-format off
const TableEntry kTables[] = {
    {"GLMASTER", "GLMASTER", &GLMASTER_desc, []() -> db::File& { return GLM.file(); }, false},
    {"IMAGES", "IMAGES", &IMAGES_desc, []() -> db::File& { return IMG.file(); }, false},
    {"PRSHIFT", "PRSHIFT", &PRSHIFT_desc, []() -> db::File& { return PRSH.file(); }, false},
    {"LIMLIST", "LIMLIST", &LIMLIST_desc, []() -> db::File& { return LL.file(); }, false},
    {"ARINVCP", "ARINVCP", &ARINVCP_desc, []() -> db::File& { return ARICP.file(); }, false},
    {"ARINVC", "ARINVC", &ARINVC_desc, []() -> db::File& { return ARIC.file(); }, false},
    {"PRDDEP", "PRDDEP", &PRDDEP_desc, []() -> db::File& { return PRDD.file(); }, false},
    {"JCPIECE", "JCPIECE", &JCPIECE_desc, []() -> db::File& { return JCPW.file(); }, false},
    {"APDETPMB", "APDETPMB", &APDETPMB_desc, []() -> db::File& { return APDETPMB.file(); }, false},
    {"PRTIMX", "PRTIMX", &PRTIMX_desc, []() -> db::File& { return PRTX.file(); }, false},
    {"APDETB", "APDETB", &APDETB_desc, []() -> db::File& { return APDETB.file(); }, false},
    {"APINVPMB", "APINVPMB", &APINVPMB_desc, []() -> db::File& { return APINVPMB.file(); }, false},
    {"PRCPRINT", "PRCPRINT", &PRCPRINT_desc, []() -> db::File& { return PRCP.file(); }, false},
    {"APINVB", "APINVB", &APINVB_desc, []() -> db::File& { return APIB.file(); }, false},
    {"NETUSER", "NETUSER", &NETUSER_desc, []() -> db::File& { return NET.file(); }, false},
    {"JCEXCEPT", "JCEXCEPT", &JCEXCEPT_desc, []() -> db::File& { return JCE.file(); }, false},
    {"CMMASTER", "CMMASTER", &CMMASTER_desc, []() -> db::File& { return CMM.file(); }, false},
    {"APDETPMT", "APDETPMT", &APDETPMT_desc, []() -> db::File& { return APDETPMT.file(); }, false},
    {"ARDETB", "ARDETB", &ARDETB_desc, []() -> db::File& { return ARDETB.file(); }, false},
    {"ARRETREC", "ARRETREC", &ARRETREC_desc, []() -> db::File& { return ARRETREC.file(); }, false},
    {"ARINVB", "ARINVB", &ARINVB_desc, []() -> db::File& { return ARIB.file(); }, false},
    {"CONVERTLOG", "CONVERTLOG", &CONVERTLOG_desc, []() -> db::File& { return CONVERTLOG.file(); }, false},
    {"CONTROL", "CONTROL", &CONTROL_desc, []() -> db::File& { return CTRL.file(); }, false},
    {"GLTRANSGROUP", "GLTRANSGROUP", &GLTRANSGROUP_desc, []() -> db::File& { return GLTRANSGROUP.file(); }, false},
    {"POMASTER", "POMASTER", &POMASTER_desc, []() -> db::File& { return POMASTER.file(); }, false},
    {"PRBATCH", "PRBATCH", &PRBATCH_desc, []() -> db::File& { return PRB.file(); }, false},
    {"CRLIMITS", "CRLIMITS", &CRLIMITS_desc, []() -> db::File& { return CRLIMITS.file(); }, false},
    {"APINVPMT", "APINVPMT", &APINVPMT_desc, []() -> db::File& { return APIP.file(); }, false},
    {"PRTRANS", "PRTRANS", &PRTRANS_desc, []() -> db::File& { return PRTR.file(); }, false},
    {"ARSHIPTO", "ARSHIPTO", &ARSHIPTO_desc, []() -> db::File& { return ARSHIPTO.file(); }, false},
    {"CMACT", "CMACT", &CMACT_desc, []() -> db::File& { return CMACT.file(); }, false},
    {"PRLIMITS", "PRLIMITS", &PRLIMITS_desc, []() -> db::File& { return PRLIM.file(); }, false},
    {"GLLOAN", "GLLOAN", &GLLOAN_desc, []() -> db::File& { return GLLOAN.file(); }, false},
    {"PRUNHD", "PRUNHD", &PRUNHD_desc, []() -> db::File& { return PRUH.file(); }, false},
    {"PRSTATE", "PRSTATE", &PRSTATE_desc, []() -> db::File& { return PRS.file(); }, false},
    {"GLTRANS", "GLTRANS", &GLTRANS_desc, []() -> db::File& { return GLT.file(); }, false},
    {"CRDETAIL", "CRDETAIL", &CRDETAIL_desc, []() -> db::File& { return CRDETAIL.file(); }, false},
    {"CRHEADER", "CRHEADER", &CRHEADER_desc, []() -> db::File& { return CRHEADER.file(); }, false},
    {"GLFISCAL", "GLFISCAL", &GLFISCAL_desc, []() -> db::File& { return GLF.file(); }, false},
    {"POSTLOG", "POSTLOG", &POSTLOG_desc, []() -> db::File& { return PLG.file(); }, false},
    {"EQLOGB", "EQLOGB", &EQLOGB_desc, []() -> db::File& { return EQLOGB.file(); }, false},
    {"ARRCPT", "ARRCPT", &ARRCPT_desc, []() -> db::File& { return ARRCPT.file(); }, false},
    {"ARINVREC", "ARINVREC", &ARINVREC_desc, []() -> db::File& { return ARINVREC.file(); }, false},
    {"APVENDOR", "APVENDOR", &APVENDOR_desc, []() -> db::File& { return APV.file(); }, false},
    {"APINV", "APINV", &APINV_desc, []() -> db::File& { return API.file(); }, false},
    {"APDETAIL", "APDETAIL", &APDETAIL_desc, []() -> db::File& { return APDETAIL.file(); }, false},
    {"GLAMORT", "GLAMORT", &GLAMORT_desc, []() -> db::File& { return GLAMORT.file(); }, false},
    {"GLCGROUP", "GLCGROUP", &GLCGROUP_desc, []() -> db::File& { return GLCGROUP.file(); }, false},
    {"GLCGMEM", "GLCGMEM", &GLCGMEM_desc, []() -> db::File& { return GLCGMEM.file(); }, false},
    {"JCCODE", "JCCODE", &JCCODE_desc, []() -> db::File& { return JCD.file(); }, false},
    {"JCHEADER", "JCHEADER", &JCHEADER_desc, []() -> db::File& { return JCH.file(); }, false},
    {"IMPORT", "IMPORT", &IMPORT_desc, []() -> db::File& { return IMP.file(); }, false},
    {"JCCOST", "JCCOST", &JCCOST_desc, []() -> db::File& { return JCC.file(); }, false},
    {"GLSUBACT", "GLSUBACT", &GLSUBACT_desc, []() -> db::File& { return GLSUBACT.file(); }, false},
    {"JCCOH", "JCCOH", &JCCOH_desc, []() -> db::File& { return JCCOH.file(); }, false},
    {"GLRECTRN", "GLRECTRN", &GLRECTRN_desc, []() -> db::File& { return GLRECTRN.file(); }, false},
    {"JCCOD", "JCCOD", &JCCOD_desc, []() -> db::File& { return JCCOD.file(); }, false},
    {"CONTACT", "CONTACT", &CONTACT_desc, []() -> db::File& { return CONTACT.file(); }, false},
    {"GLBANK", "GLBANK", &GLBANK_desc, []() -> db::File& { return GLBK.file(); }, false},
    {"GLSTMT", "GLSTMT", &GLSTMT_desc, []() -> db::File& { return GLSTMT.file(); }, false},
    {"AATRIX", "AATRIX", &AATRIX_desc, []() -> db::File& { return AUF.file(); }, false},
    {"GLDEPMEM", "GLDEPMEM", &GLDEPMEM_desc, []() -> db::File& { return GLDEPMEM.file(); }, false},
    {"PREMP", "PREMP", &PREMP_desc, []() -> db::File& { return PRE.file(); }, false},
    {"GLTRANSB", "GLTRANSB", &GLTRANSB_desc, []() -> db::File& { return GLTRANSB.file(); }, false},
    {"PREMPD", "PREMPD", &PREMPD_desc, []() -> db::File& { return PRED.file(); }, false},
    {"PREMPS", "PREMPS", &PREMPS_desc, []() -> db::File& { return PRES.file(); }, false},
    {"PREMPL", "PREMPL", &PREMPL_desc, []() -> db::File& { return PREL.file(); }, false},
    {"GLGRPMEM", "GLGRPMEM", &GLGRPMEM_desc, []() -> db::File& { return GLGRPMEM.file(); }, false},
    {"PRDED", "PRDED", &PRDED_desc, []() -> db::File& { return PRD.file(); }, false},
    {"EXPORT", "EXPORT", &EXPORT_desc, []() -> db::File& { return XPT.file(); }, false},
    {"INASMBLY", "INASMBLY", &INASMBLY_desc, []() -> db::File& { return INASMBLY.file(); }, false},
    {"ARCUST", "ARCUST", &ARCUST_desc, []() -> db::File& { return ARC.file(); }, false},
    {"JCBILLHD", "JCBILLHD", &JCBILLHD_desc, []() -> db::File& { return JCBILLHD.file(); }, false},
    {"JCCODELINK", "JCCODELINK", &JCCODELINK_desc, []() -> db::File& { return JCCODELINK.file(); }, false},
    {"ARINV", "ARINV", &ARINV_desc, []() -> db::File& { return ARI.file(); }, false},
    {"GLREC", "GLREC", &GLREC_desc, []() -> db::File& { return GLREC.file(); }, false},
    {"INVENDOR", "INVENDOR", &INVENDOR_desc, []() -> db::File& { return INVENDOR.file(); }, false},
    {"ARDETAIL", "ARDETAIL", &ARDETAIL_desc, []() -> db::File& { return ARDETAIL.file(); }, false},
    {"JCBILLDET", "JCBILLDET", &JCBILLDET_desc, []() -> db::File& { return JCBILLDET.file(); }, false},
    {"JCACTCO", "JCACTCO", &JCACTCO_desc, []() -> db::File& { return JCACTCO.file(); }, false},
    {"PHONE", "PHONE", &PHONE_desc, []() -> db::File& { return PHONE.file(); }, false},
    {"APBATCH", "APBATCH", &APBATCH_desc, []() -> db::File& { return APB.file(); }, false},
    {"GLBATCH", "GLBATCH", &GLBATCH_desc, []() -> db::File& { return GLBATCH.file(); }, false},
    {"GLBAL", "GLBAL", &GLBAL_desc, []() -> db::File& { return GLBAL.file(); }, false},
    {"SYSTEMS", "SYSTEMS", &SYSTEMS_desc, []() -> db::File& { return SYS.file(); }, false},
    {"ORPDET", "ORPDET", &ORPDET_desc, []() -> db::File& { return ORPDET.file(); }, false},
    {"ORPHEAD", "ORPHEAD", &ORPHEAD_desc, []() -> db::File& { return ORPHEAD.file(); }, false},
    {"EQHEADER", "EQHEADER", &EQHEADER_desc, []() -> db::File& { return EQH.file(); }, false},
    {"PLDDEP", "PLDDEP", &PLDDEP_desc, []() -> db::File& { return PLDDEP.file(); }, false},
    {"ORQPDET", "ORQPDET", &ORQPDET_desc, []() -> db::File& { return ORQPDET.file(); }, false},
    {"EQCOST", "EQCOST", &EQCOST_desc, []() -> db::File& { return EQC.file(); }, false},
    {"ORQPHEAD", "ORQPHEAD", &ORQPHEAD_desc, []() -> db::File& { return ORQPHEAD.file(); }, false},
    {"DROPLIST", "DROPLIST", &DROPLIST_desc, []() -> db::File& { return DPL.file(); }, false},
    {"EQCODE", "EQCODE", &EQCODE_desc, []() -> db::File& { return EQD.file(); }, false},
    {"JCBILLCODE", "JCBILLCODE", &JCBILLCODE_desc, []() -> db::File& { return JCBILLCODE.file(); }, false},
    {"POREC", "POREC", &POREC_desc, []() -> db::File& { return POREC.file(); }, false},
    {"MEMLIMIT", "MEMLIMIT", &MEMLIMIT_desc, []() -> db::File& { return ML.file(); }, false},
    {"PODETSER", "PODETSER", &PODETSER_desc, []() -> db::File& { return PODETSER.file(); }, false},
    {"JCWAGE", "JCWAGE", &JCWAGE_desc, []() -> db::File& { return JCW.file(); }, false},
    {"EQLOG", "EQLOG", &EQLOG_desc, []() -> db::File& { return EQL.file(); }, false},
    {"PODETAIL", "PODETAIL", &PODETAIL_desc, []() -> db::File& { return PODETAIL.file(); }, false},
    {"USERFILE", "USERFILE", &USERFILE_desc, []() -> db::File& { return USR.file(); }, false},
    {"GLDEPR", "GLDEPR", &GLDEPR_desc, []() -> db::File& { return GLDEPR.file(); }, false},
    {"PROTHER", "PROTHER", &PROTHER_desc, []() -> db::File& { return PRO.file(); }, false},
    {"JCPHASE", "JCPHASE", &JCPHASE_desc, []() -> db::File& { return JCP.file(); }, false},
    {"GLLIMITS", "GLLIMITS", &GLLIMITS_desc, []() -> db::File& { return GLL.file(); }, false},
    {"INMASTER", "INMASTER", &INMASTER_desc, []() -> db::File& { return INMASTER.file(); }, false},
    {"PREMPF", "PREMPF", &PREMPF_desc, []() -> db::File& { return PREMPF.file(); }, false},
    {"INPRICE", "INPRICE", &INPRICE_desc, []() -> db::File& { return INPRICE.file(); }, false},
    {"GLGROUP", "GLGROUP", &GLGROUP_desc, []() -> db::File& { return GLGROUP.file(); }, false},
    {"EXPIRE", "EXPIRE", &EXPIRE_desc, []() -> db::File& { return EXP.file(); }, false},
    {"USERDEF", "USERDEF", &USERDEF_desc, []() -> db::File& { return USD.file(); }, false},
    {"USERLOG", "USERLOG", &USERLOG_desc, []() -> db::File& { return USL.file(); }, false},
    {"NOTES", "NOTES", &NOTES_desc, []() -> db::File& { return NOTE.file(); }, false},
    {"PRTAXTBL", "PRTAXTBL", &PRTAXTBL_desc, []() -> db::File& { return PRTT.file(); }, false},
    {"PRLOCAL", "PRLOCAL", &PRLOCAL_desc, []() -> db::File& { return PRLO.file(); }, false},
    {"PRTAXITM", "PRTAXITM", &PRTAXITM_desc, []() -> db::File& { return PRTI.file(); }, false},
    {"PRPRIORL", "PRPRIORL", &PRPRIORL_desc, []() -> db::File& { return PRPL.file(); }, false},
    {"PRSTLIAB", "PRSTLIAB", &PRSTLIAB_desc, []() -> db::File& { return PRSL.file(); }, false},
    {"PRDETAIL", "PRDETAIL", &PRDETAIL_desc, []() -> db::File& { return PRDET.file(); }, false},
    {"PRUNTRAN", "PRUNTRAN", &PRUNTRAN_desc, []() -> db::File& { return PRUNTR.file(); }, false},
    {"PRHCKDET", "PRHCKDET", &PRHCKDET_desc, []() -> db::File& { return PRHCD.file(); }, false},
    {"PRTIMHD", "PRTIMHD", &PRTIMHD_desc, []() -> db::File& { return PRTH.file(); }, false},
    {"PRTIMDET", "PRTIMDET", &PRTIMDET_desc, []() -> db::File& { return PRTD.file(); }, false},
    {"PRUNTABL", "PRUNTABL", &PRUNTABL_desc, []() -> db::File& { return PRUT.file(); }, false},
    {"PRTIMHDJ", "PRTIMHDJ", &PRTIMHDJ_desc, []() -> db::File& { return PRTHJ.file(); }, false},
    {"PRTDED", "PRTDED", &PRTDED_desc, []() -> db::File& { return PRTRD.file(); }, false},
    {"PRTFRNG", "PRTFRNG", &PRTFRNG_desc, []() -> db::File& { return PRTF.file(); }, false},
    {"PRUNDET", "PRUNDET", &PRUNDET_desc, []() -> db::File& { return PRUD.file(); }, false},
    {"PRFRINGE", "PRFRINGE", &PRFRINGE_desc, []() -> db::File& { return PRF.file(); }, false},
    {"PREMPHST", "PREMPHST", &PREMPHST_desc, []() -> db::File& { return PREH.file(); }, false},
    {"PRLIAB", "PRLIAB", &PRLIAB_desc, []() -> db::File& { return PRL.file(); }, false},
    {"PRSTWC", "PRSTWC", &PRSTWC_desc, []() -> db::File& { return PRSW.file(); }, false},
    {"PREMPDEP", "PREMPDEP", &PREMPDEP_desc, []() -> db::File& { return PREP.file(); }, false},
    {"CHECKLOG", "CHECKLOG", &CHECKLOG_desc, []() -> db::File& { return CHKL.file(); }, false},
    {"PRWC", "PRWC", &PRWC_desc, []() -> db::File& { return PRWC.file(); }, false},
    {"PRCERT", "PRCERT", &PRCERT_desc, []() -> db::File& { return PRC.file(); }, false},
    {"PRPRIOR", "PRPRIOR", &PRPRIOR_desc, []() -> db::File& { return PRP.file(); }, false},
    {"PRPRIORS", "PRPRIORS", &PRPRIORS_desc, []() -> db::File& { return PRPS.file(); }, false},
    {"PRPRIORD", "PRPRIORD", &PRPRIORD_desc, []() -> db::File& { return PRPD.file(); }, false},
    {"JCACTPRE", "JCACTPRE", &JCACTPRE_desc, []() -> db::File& { return JCACTPRE.file(); }, false},
    {"JCACT", "JCACT", &JCACT_desc, []() -> db::File& { return JCACT.file(); }, false},
    {"JCACTLNK", "JCACTLNK", &JCACTLNK_desc, []() -> db::File& { return JCACTLNK.file(); }, false},
    {"JCMANAGER", "JCMANAGER", &JCMANAGER_desc, []() -> db::File& { return JCMANAGER.file(); }, false},
    {"EQBATCH", "EQBATCH", &EQBATCH_desc, []() -> db::File& { return EQB.file(); }, false},
    {"PRPRIORF", "PRPRIORF", &PRPRIORF_desc, []() -> db::File& { return PRPF.file(); }, false},
    {"APHIST", "APHIST", &APHIST_desc, []() -> db::File& { return APHIST.file(); }, false},
    {"EQPRIOR", "EQPRIOR", &EQPRIOR_desc, []() -> db::File& { return EQPRIOR.file(); }, false},
    {"EQPRIORM", "EQPRIORM", &EQPRIORM_desc, []() -> db::File& { return EQPRIORM.file(); }, false},
    {"EMAILLOG", "EMAILLOG", &EMAILLOG_desc, []() -> db::File& { return EML.file(); }, false},
    {"PRCHIST", "PRCHIST", &PRCHIST_desc, []() -> db::File& { return PRCH.file(); }, false},
    {"PRPAYPAK", "PRPAYPAK", &PRPAYPAK_desc, []() -> db::File& { return PRPP.file(); }, false},
    {"PRPAYITM", "PRPAYITM", &PRPAYITM_desc, []() -> db::File& { return PRPI.file(); }, false},
    {"PRINSURE", "PRINSURE", &PRINSURE_desc, []() -> db::File& { return PRIN.file(); }, false},
    {"PRALE", "PRALE", &PRALE_desc, []() -> db::File& { return PRA.file(); }, false},
    {"PRTRANSALIAS", "PRTRANS", &PRTRANS_desc, []() -> db::File& { return PRTR1.file(); }, true},
    {"PREMPALIAS", "PREMP", &PREMP_desc, []() -> db::File& { return PRE1.file(); }, true},
    {"PRTIMHDALIAS", "PRTIMHD", &PRTIMHD_desc, []() -> db::File& { return PRTH1.file(); }, true},
    {"PRTIMDETALIAS", "PRTIMDET", &PRTIMDET_desc, []() -> db::File& { return PRTDA.file(); }, true},
};
// clang-format on

constexpr std::size_t kCount = sizeof(kTables) / sizeof(kTables[0]);
static_assert(kCount == 159, "the start-up hands over 155 tables and 4 alias buffers");

struct Index {
  std::array<std::string_view, kCount> names{};
  db::Dictionary dictionary;
  std::unordered_map<std::string, const TableEntry*> byName;  // upper-case names
  Index() {
    for (std::size_t i = 0; i < kCount; ++i) {
      const TableEntry& e = kTables[i];
      names[i] = e.name;
      if (!e.alias) dictionary.push_back(&e.desc());
      byName.emplace(rt::upper(e.name), &e);
    }
  }
};

const Index& index() {
  static const Index ix;
  return ix;
}

}  // namespace

std::span<const TableEntry> tables() { return {kTables, kCount}; }

std::span<const std::string_view> startupTables() { return index().names; }

const db::Dictionary& dictionary() { return index().dictionary; }

std::vector<db::File*> programTables() {
  return {&COINF.file(), &NSES.file(), &PRNUM.file(), &PRFY.file(), &PRFCR.file(), &PRRRY.file(), &PRFRV.file(), &PRW4.file(),
          &PRSC.file(), &PRDS.file(), &PRLX.file(), &UPW.file(), &SGL.file(), &PRSP.file(), &PRTP.file(), &PRPG.file(), &PRPX.file(),
          &PREX.file()};
}

const db::Dictionary& companyDictionary() {
  static const db::Dictionary all = [] {
    db::Dictionary d = dictionary();
    for (db::File* f : programTables()) d.push_back(&f->desc());
    return d;
  }();
  return all;
}

const TableEntry* findTable(std::string_view name) {
  const auto& m = index().byName;
  auto it = m.find(rt::upper(name));
  return it == m.end() ? nullptr : it->second;
}

db::File* threadBuffer(std::string_view name) {
  const TableEntry* e = findTable(name);
  return e ? &e->buffer() : nullptr;
}

}  // namespace data
