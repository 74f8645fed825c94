-- One round of the billing-run benchmark: the connections of the rounds
-- before it leave service, and @N new active connections with a reading
-- each, an open old receipt for every third, and a cycle of their own with a
-- run of 209901. @R (a letter) begins every key of the round, @N is the
-- number of connections; both are replaced by the benchmark. Statements end
-- with ";" at the end of a line.
UPDATE gen_suministros SET Estado = 0 WHERE Id_Titular = 'MPER000001' AND Estado = 1;
INSERT INTO fac_ciclos (Id_Ciclo, Desc_Larga, Estado) VALUES ('@RCICLO0001','CICLO MASIVO @R',1);
INSERT INTO fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Fec_Emision, Fec_Vencm, Estado) VALUES ('@RRUN000001','@RCICLO0001','209901','2099-01-05','2099-01-20','P');
INSERT INTO gen_suministros (Id_Suministro, Id_Titular, Id_SucAtencion, Id_Tarifa, Id_Predio, Agua, Desag, Estado)
SELECT CONCAT('@R', LPAD(seq, 7, '0')), 'MPER000001', IF(seq % 2 = 0, 'M01', 'M02'), 'MTF0000001', 'MPRE000001', 1, 1, 1
  FROM seq_1_to_@N;
INSERT INTO ope_medidas (Id_Registro, Id_Suministro, Id_Periodo, Med_Anterior, Med_Actual, Consumo)
SELECT CONCAT('M@R', LPAD(seq, 8, '0')), CONCAT('@R', LPAD(seq, 7, '0')), '209901', 100, 100 + seq % 40, seq % 40
  FROM seq_1_to_@N;
INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_Suministro, FecVenc, Total_Documento, Total_Saldo, Total_Reclamado, Estado, Id_PerFact, Id_Ciclo)
SELECT CONCAT('@RD', LPAD(seq, 8, '0')), CONCAT('@R', LPAD(seq, 7, '0')), '2098-12-20', 25, 25, 0, 1, 209812, '@RCICLO0001'
  FROM seq_1_to_@N WHERE seq % 3 = 0;
INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Total, Saldo)
SELECT CONCAT('@RL', LPAD(seq, 8, '0')), CONCAT('@RD', LPAD(seq, 8, '0')), 25, 25
  FROM seq_1_to_@N WHERE seq % 3 = 0;
