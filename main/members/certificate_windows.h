#pragma once
// The certificate windows, each under its procedure name:
//   AutoShareCertScreen: a company's share certificates or certificates of
//     membership in one run, printed or written to a mail-merge file;
//   Auto_print_cert_transferandAllot_window: the certificate of one member's
//     movement (the shares of that day, or the balance at that day);
//   PrintshareCert: a certificate typed in by hand;
//   UpdateCertlog: one entry of the certificate log (cancelled mark, notes);
//   Cert_Font and ChooseBorder: the certificate fonts and border picture of
//   the workstation (tessalon.ini).
// The first three run on threads of their own; UpdateCertlog on its caller's.
namespace tq {

void AutoShareCertScreen();
void Auto_print_cert_transferandAllot_window();
void PrintshareCert();
void UpdateCertlog();
void Cert_Font();
void ChooseBorder();

}  // namespace tq
