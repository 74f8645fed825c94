-- A large billing world for the billing-run benchmark (never loaded by
-- scripts/db demo), the part every round shares: concepts, two branches with
-- a receipt series and a tariff schedule each, and the connections' holder.
-- Each round then adds its own connections (facturacion_ronda.sql).
-- Statements end with ";" at the end of a line.
INSERT IGNORE INTO fac_conceptos (Id_Concepto, Desc_Larga, Id_UndMedida, Vinc_RecServ, Orden_Recibo, Tipo_Monto, Afecto_Igv, Estado) VALUES
('0000000003','CARGO FIJO','UND','I','01','F',1,1), ('0000000001','CONSUMO DE AGUA','M3','I','02','C',1,1),
('0000000002','ALCANTARILLADO','M3','I','03','C',1,1), ('0000000004','RECARGO VMA','UND','V','04','C',1,1),
('0000000007','REPOSICION','UND','V','05','F',1,1), ('0000000005','DEUDA ANTERIOR','UND','I','06','M',0,1),
('0000000006','CUOTA DE FRACCIONAMIENTO','UND','V','07','M',0,1);
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 8) WHERE Id_Tabla = 'FAC03';
INSERT IGNORE INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Emite, Activo) VALUES ('001','RECIBO',1,1);
INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Estado) VALUES ('M01','MASIVA UNO',1), ('M02','MASIVA DOS',1);
INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, Estado) VALUES
('MSERIE0001','001','M01','M001',0,1), ('MSERIE0002','001','M02','M002',0,1);
INSERT INTO fac_tarifarios (Id_Tarifario, Id_Sucursal, Desc_Larga, Estado) VALUES ('MTAR000001','M01','MASIVO 1',1), ('MTAR000002','M02','MASIVO 2',1);
INSERT INTO fac_tarifarios_detalle (Id_Registro, Id_Tarifario, Id_Tarifa, Cargo_Fijo, factor_vma, Vma, Porc_desgue, mtAsigna) VALUES
('MDET000001','MTAR000001','MTF0000001',4.5,0.002,1.1,80,12), ('MDET000002','MTAR000002','MTF0000001',5.0,0.002,1.1,80,12);
INSERT INTO fac_tarifarios_detalle_bloque (Id_Registro, Id_Detalle, Rango_Inicio, Rango_Fin, Agua_Potable, Saneamiento) VALUES
('MBLO000001','MDET000001',0,10,1.2,0.5), ('MBLO000002','MDET000001',10,9999,2.4,1),
('MBLO000003','MDET000002',0,10,1.3,0.6), ('MBLO000004','MDET000002',10,9999,2.6,1.1);
INSERT INTO gen_personas (Id_Persona, Tipo_Personeria, ApePat, Id_DocIdentidad, NumDocumento, Estado) VALUES ('MPER000001','N','MASIVO','0000000001','40506070',1);
