-- Demonstration data for a local installation (scripts/run loads it once,
-- over the seed; the tests make their own fixtures). Two branches, each with
-- a tariff schedule in force, the seven billing concepts under the keys the
-- parameters name, the monthly receipt's document type with a series per
-- branch, one billing cycle programmed for last month and this month, 300
-- properties with their owners, meters and service connections with last
-- month's readings, one case each of a BOD record, an instalment plan and
-- an executed reconnection order, and the labour catalogues of the staff
-- register. The counters of the key registry are
-- moved past every key used here.

SET @p0 = DATE_FORMAT(CURDATE() - INTERVAL 1 MONTH, '%Y%m');   -- the period read
SET @p1 = DATE_FORMAT(CURDATE(), '%Y%m');
SET @d0 = DATE_FORMAT(CURDATE() - INTERVAL 1 MONTH, '%Y-%m-01');
SET @d1 = DATE_FORMAT(CURDATE(), '%Y-%m-01');

-- ---- Branches, units, identity documents, cadastre

INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Desc_Corta, Estado) VALUES
  ('S02', 'SUCURSAL NORTE', 'NORTE', 1);

INSERT INTO alm_undmedida (Id_UnidadMedida, Cod_Sunat, Desc_Larga, Desc_Corta, Tipo_Unidad, Estado) VALUES
  ('0000000001', 'MTQ', 'METRO CUBICO', 'M3', 'V', 1),
  ('0000000002', 'NIU', 'UNIDAD', 'UND', 'U', 1);

INSERT INTO gen_docident (Id_DocIdent, Desc_Larga, Desc_Corta, Ancho_Numeracion, Id_Pais_Emision, Pers_Natural,
                          Pers_Juridica, Estado) VALUES
  ('0000000001', 'DOCUMENTO NACIONAL DE IDENTIDAD', 'DNI', 8, '', 1, 0, 1),
  ('0000000002', 'REGISTRO UNICO DE CONTRIBUYENTE', 'RUC', 11, '', 1, 1, 1);

INSERT INTO gen_ubigeo (Id_Ubigeo, Descripcion, Tipo, Cobertura) VALUES
  ('15', 'LIMA', 'DP', 0), ('1501', 'LIMA', 'PV', 0), ('150101', 'LIMA', 'DT', 1), ('150135', 'SAN MARTIN DE PORRES', 'DT', 1);
-- The demonstration utility serves Lima: the geographic-code tree opens on its department.
UPDATE prg_parametros SET Valor_Parametro = '15' WHERE Id_Parametro = 'GEN01';

INSERT INTO snt_vias (Id_Via, Cod_Sunat, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', '01', 'AVENIDA', 'AV.', 1), ('0000000002', '02', 'JIRON', 'JR.', 1), ('0000000003', '03', 'CALLE', 'CA.', 1);
INSERT INTO snt_zonas (Id_Zona, Cod_Sunat, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', '01', 'URBANIZACION', 'URB.', 1), ('0000000002', '04', 'ASENTAMIENTO HUMANO', 'AA.HH.', 1);

INSERT INTO cat_sectores (Id_Sector, Id_Ubigeo, Cod_Sector, Desc_Larga, Desc_Corta, Estado) VALUES
  ('S0001', '150101', '01', 'SECTOR CENTRO', 'CENTRO', 1),
  ('S0002', '150135', '02', 'SECTOR NORTE', 'NORTE', 1);
INSERT INTO cat_zonas (Id_Zona, Cod_Zona, Id_Tipo, Id_Sector, Descripcion, Estado) VALUES
  ('Z000000001', '01', '0000000001', 'S0001', 'LOS JARDINES', 1),
  ('Z000000002', '02', '0000000002', 'S0002', 'VILLA EL SOL', 1);
INSERT INTO cat_manzanas (Id_Manzana, Cod_Manzana, Id_Zona, Descripcion, Estado) VALUES
  ('M000000001', 'A', 'Z000000001', 'MANZANA A', 1),
  ('M000000002', 'B', 'Z000000002', 'MANZANA B', 1);
INSERT INTO cat_vias (Id_Via, Id_Tipo, Id_Manzana, Descripcion, Estado) VALUES
  ('V000000001', '0000000001', 'M000000001', 'LOS ALAMOS', 1),
  ('V000000002', '0000000002', 'M000000001', 'LAS BEGONIAS', 1),
  ('V000000003', '0000000003', 'M000000002', 'EL SOL', 1),
  ('V000000004', '0000000001', 'M000000002', 'PERU', 1);

INSERT INTO ope_rutas_cab (Id_Ruta, Desc_Ruta, Codigo, Anotacion, Medicion, Reparto, Corte, Estado) VALUES
  ('0000000001', 'RUTA CENTRO 01', 'RC01', '', 1, 1, 1, 1),
  ('0000000002', 'RUTA NORTE 01', 'RN01', '', 1, 1, 1, 1);

-- ---- Tariffs: two types, three categories, three tariffs; one schedule in force per branch (with one
-- detail per tariff) and the main branch's closed schedule of the year before

INSERT INTO fac_tarifa_tipocategoria (Id_Tipo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', 'RESIDENCIAL', 'RESID.', 1), ('0000000002', 'NO RESIDENCIAL', 'NO RESID.', 1);
INSERT INTO fac_tarifa_categoria (Id_Categoria, Id_Tipo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', '0000000001', 'DOMESTICO', 'DOM.', 1),
  ('0000000002', '0000000001', 'SOCIAL', 'SOC.', 1),
  ('0000000003', '0000000002', 'COMERCIAL', 'COM.', 1);
INSERT INTO fac_tarifas (Id_Tarifa, Id_Categoria, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', '0000000001', 'DOMESTICO I', 'DOM I', 1),
  ('0000000002', '0000000002', 'SOCIAL I', 'SOC I', 1),
  ('0000000003', '0000000003', 'COMERCIAL I', 'COM I', 1);

INSERT INTO fac_tarifarios (Id_Tarifario, Id_Sucursal, Desc_Larga, Desc_Corta, Resol_Sunass, Fec_Inicio, Fec_Fin, Estado) VALUES
  ('0000000001', 'S01', 'ESTRUCTURA TARIFARIA SEDE PRINCIPAL', 'TARIFARIO SEDE', 'RCD 010-2025-SUNASS-CD', '2025-01-01', '1900-01-01', 1),
  ('0000000002', 'S02', 'ESTRUCTURA TARIFARIA SUCURSAL NORTE', 'TARIFARIO NORTE', 'RCD 010-2025-SUNASS-CD', '2025-01-01', '1900-01-01', 1),
  ('0000000003', 'S01', 'ESTRUCTURA TARIFARIA SEDE PRINCIPAL 2024', 'TARIFARIO SEDE 2024', 'RCD 025-2023-SUNASS-CD', '2024-01-01', '2024-12-31', 0);

-- Details: schedule x tariff, key 0000000001 to 0000000006.
INSERT INTO fac_tarifarios_detalle (Id_Registro, Id_Tarifario, Id_Tarifa, Cargo_Fijo, factor_vma, Vma, Porc_desgue, mtAsigna) VALUES
  ('0000000001', '0000000001', '0000000001', 4.500000, 0.002000, 1.100000, 80.00, 12.000000),
  ('0000000002', '0000000001', '0000000002', 2.500000, 0.002000, 1.100000, 80.00, 8.000000),
  ('0000000003', '0000000001', '0000000003', 6.800000, 0.003000, 1.500000, 90.00, 20.000000),
  ('0000000004', '0000000002', '0000000001', 4.200000, 0.002000, 1.100000, 80.00, 12.000000),
  ('0000000005', '0000000002', '0000000002', 2.300000, 0.002000, 1.100000, 80.00, 8.000000),
  ('0000000006', '0000000002', '0000000003', 6.500000, 0.003000, 1.500000, 90.00, 20.000000);

-- Blocks: 0-10, 10-25 and 25-1000 m3 of each detail.
INSERT INTO fac_tarifarios_detalle_bloque (Id_Registro, Id_Detalle, Rango_Inicio, Rango_Fin, Agua_Potable, Saneamiento)
SELECT LPAD((d.n - 1) * 3 + b.k, 10, '0'), LPAD(d.n, 10, '0'), b.ini, b.fin,
       ROUND(b.agua * d.factor, 6), ROUND(b.desag * d.factor, 6)
  FROM (SELECT 1 AS n, 1.00 AS factor UNION ALL SELECT 2, 0.60 UNION ALL SELECT 3, 1.80
        UNION ALL SELECT 4, 0.95 UNION ALL SELECT 5, 0.57 UNION ALL SELECT 6, 1.70) d
  JOIN (SELECT 1 AS k, 0.000 AS ini, 10.000 AS fin, 1.150000 AS agua, 0.520000 AS desag
        UNION ALL SELECT 2, 10.000, 25.000, 2.480000, 1.060000
        UNION ALL SELECT 3, 25.000, 1000.000, 4.120000, 1.790000) b;

-- ---- Concepts (keys of the parameters FAC01 ... FAC15) and their prices in force

INSERT INTO fac_conceptos (Id_Concepto, Desc_Larga, Desc_Corta, Anotacion, Id_UndMedida, Vinc_RecServ, Orden_Recibo,
                           Tipo_Monto, Tipo, Permite_Cero, Afecto_Igv, Estado) VALUES
  ('0000000001', 'CONSUMO DE AGUA POTABLE', 'AGUA', '', '0000000001', 'I', '02', 'C', 'I', 1, 1, 1),
  ('0000000002', 'SERVICIO DE ALCANTARILLADO', 'ALCANTARILLADO', '', '0000000001', 'I', '03', 'C', 'I', 1, 1, 1),
  ('0000000003', 'CARGO FIJO MENSUAL', 'CARGO FIJO', '', '0000000002', 'I', '01', 'F', 'I', 0, 1, 1),
  ('0000000004', 'RECARGO POR VALORES MAXIMOS ADMISIBLES', 'VMA', '', '0000000002', 'V', '04', 'C', 'I', 1, 1, 1),
  ('0000000005', 'DEUDA ANTERIOR', 'DEUDA ANT.', '', '0000000002', 'I', '07', 'M', 'I', 1, 0, 1),
  ('0000000006', 'CUOTA DE FRACCIONAMIENTO', 'FRACCIONAM.', '', '0000000002', 'V', '06', 'M', 'I', 1, 0, 1),
  ('0000000007', 'REPOSICION DEL SERVICIO', 'REPOSICION', '', '0000000002', 'V', '05', 'F', 'I', 0, 1, 1);

INSERT INTO fac_conceptos_montos (Id_Registro, Id_Concepto, Afecto, Inafecto, Exonerado, Gratuito, IGV, Total,
                                  Fec_Inicio, Fec_Fin, Anotacion, Estado) VALUES
  ('0000000001', '0000000007', 25.423729, 0, 0, 0, 4.576271, 30.000000, '2025-01-01', '1900-01-01',
   'PRECIO DE REPOSICION', 1);

-- ---- The monthly receipt: document type 001 with a series per branch

INSERT INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Desc_Corta, Cod_Sunat, Emite, Recibe, Afecto_Igv,
                               Emision_Electronica, Detraccion, Persepcion, Calc_Inverso, Activo) VALUES
  ('001', 'RECIBO DE SERVICIO', 'RECIBO', '14', 1, 0, 1, 0, 0, 0, 0, 1);
INSERT INTO ctb_series (Id_Serie, Id_Documento, Id_Sucursal, Serie, Correlativo, Descripcion, Estado) VALUES
  ('0000000001', '001', 'S01', 'R001', 0, 'RECIBOS DE LA SEDE PRINCIPAL', 1),
  ('0000000002', '001', 'S02', 'R002', 0, 'RECIBOS DE LA SUCURSAL NORTE', 1);

-- ---- One cycle, programmed for last month and this month. Last month's run
-- is issued on the 8th, or on the day the demonstration is loaded when that
-- is later, and falls due two weeks after its issue: a run emitted the day
-- the program is first opened is not already past its due date.

INSERT INTO fac_ciclos (Id_Ciclo, Desc_Larga, Desc_Corta, Inicio, Fin, MedInicio, MedFin, DiaEmision, DiaVcmto, Estado) VALUES
  ('0000000001', 'CICLO 01 - FIN DE MES', 'CICLO 01', 1, 31, 1, 5, 8, 22, 1);

INSERT INTO fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Fec_Inicio, Fec_Cierre, Fec_MedInicio,
                                     Fec_MedFinal, Fec_Emision, Fec_Vencm, Fec_Registro, User_Genera, Estado)
SELECT LPAD(r.n, 10, '0'), '0000000001', DATE_FORMAT(r.d, '%Y%m'), r.d, LAST_DAY(r.d),
       r.d + INTERVAL 1 MONTH, r.d + INTERVAL 1 MONTH + INTERVAL 4 DAY, r.e, r.e + INTERVAL 14 DAY, CURDATE(), 'US000', 'P'
  FROM (SELECT n, d, GREATEST(d + INTERVAL 1 MONTH + INTERVAL 7 DAY, CURDATE()) AS e
          FROM (SELECT 1 AS n, CAST(@d0 AS DATE) AS d UNION ALL SELECT 2, CAST(@d1 AS DATE)) m) r;

-- ---- Meters: four brands (one no longer used), the attributes of their
-- models and four models (one of the retired brand, inactive); meters of the
-- connections, ten in stock, one of another brand in stock and one out of order

INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000005', 'CAT30', '0001', 'AQUAMETRIC', 'AQUAMETRIC', 1),
  ('0000000006', 'CAT30', '0002', 'ZENNER INTERNATIONAL', 'ZENNER', 1),
  ('0000000007', 'CAT30', '0003', 'ELSTER KENT', 'ELSTER', 1),
  ('0000000008', 'CAT30', '0004', 'MEDIDORES DEL PACIFICO', 'MED PACIF', 0),
  ('0000000009', 'CAT36', '0001', 'CLASE B', 'CLASE B', 1),
  ('0000000010', 'CAT36', '0002', 'CLASE C', 'CLASE C', 1),
  ('0000000011', 'CAT31', '0001', '1/2 PULGADA', '1/2"', 1),
  ('0000000012', 'CAT31', '0002', '3/4 PULGADA', '3/4"', 1),
  ('0000000013', 'CAT37', '0001', 'PN 10', 'PN 10', 1),
  ('0000000014', 'CAT37', '0002', 'PN 16', 'PN 16', 1),
  ('0000000015', 'CAT32', '0001', 'BRONCE', 'BRONCE', 1),
  ('0000000016', 'CAT32', '0002', 'PLASTICO DE INGENIERIA', 'PLASTICO', 1),
  ('0000000017', 'CAT35', '0001', 'ISO 4064', 'ISO 4064', 1),
  ('0000000018', 'CAT35', '0002', 'NTP 350.002', 'NTP', 1),
  ('0000000019', 'CAT33', '0001', 'VOLUMETRICO', 'VOLUM.', 1),
  ('0000000020', 'CAT33', '0002', 'CHORRO UNICO', 'C. UNICO', 1),
  ('0000000021', 'CAT33', '0003', 'CHORRO MULTIPLE', 'C. MULTIPLE', 1);
INSERT INTO cat_modelos_medidor (Id_Modelo, Id_Marca, Desc_Larga, Desc_Corta, Id_Clase, Id_Diametro, Id_Tipo, Caudal_Min,
                                 Caudal_Max, Caudal_Nom, Id_Presion, Id_Material, Id_NormaFav, Estado) VALUES
  ('0000000001', '0000000005', 'VOLUMETRICO 1/2 PULGADA', 'VOL 1/2', '0000000010', '0000000011', '0000000019',
   0.03, 3.13, 2.50, '0000000014', '0000000015', '0000000017', 1),
  ('0000000411', '0000000006', 'CHORRO UNICO 3/4 PULGADA', 'CU 3/4', '0000000009', '0000000012', '0000000020',
   0.05, 5.00, 3.50, '0000000013', '0000000016', '0000000017', 1),
  ('0000000412', '0000000007', 'CHORRO MULTIPLE 1/2 PULGADA', 'CM 1/2', '0000000009', '0000000011', '0000000021',
   0.03, 3.13, 2.50, '0000000013', '0000000015', '0000000018', 1),
  ('0000000413', '0000000008', 'PACIFICO ESTANDAR 1/2', 'PAC 1/2', '0000000009', '0000000011', '0000000021',
   0.03, 3.00, 2.50, '0000000013', '0000000015', '0000000018', 0);

INSERT INTO alm_almacenes (Id_Almacen, Id_Sucursal, Desc_Larga, Desc_Corta, Valorizacion, Ingreso_Compras,
                           Almacena_Herramientas, Despacho_terceros, Estado) VALUES
  ('0000000001', 'S01', 'ALMACEN CENTRAL', 'CENTRAL', 0, 1, 1, 0, 1),
  ('0000000002', 'S02', 'ALMACEN NORTE', 'NORTE', 0, 1, 1, 0, 1);
INSERT INTO alm_materiales (Id_Material, CodBarra, Id_Grupo, Id_Marca, Desc_Larga, Desc_Corta, Id_UM_Princ, Id_UM_Sec,
                            Fx_Conversion, Control_Stock, cui, Calc_Metraje, Comercializable, Estado) VALUES
  ('000387', '', '', '', 'MEDIDOR DE AGUA 1/2 PULGADA', 'MEDIDOR 1/2', '0000000002', '0000000002', 1, 1, 0, 0, 1, 1);

INSERT INTO cat_medidores (Id_Medidor, Serie_Fabricante, Cod_Interno, Id_Marca, Id_Modelo, Anio, Id_Sucursal_Alm, Estado)
SELECT LPAD(100 + n.seq, 10, '0'), CONCAT('AQ', LPAD(n.seq, 6, '0')), CONCAT('MI', LPAD(n.seq, 5, '0')),
       '0000000005', '0000000001', 2024, IF(n.seq <= 180 OR n.seq > 300, 'S01', 'S02'), IF(n.seq <= 300, 2, 1)
  FROM seq_1_to_310 n;
INSERT INTO cat_medidores (Id_Medidor, Serie_Fabricante, Cod_Interno, Id_Marca, Id_Modelo, Anio, Id_Sucursal_Alm, Estado) VALUES
  ('0000000414', 'ZN2025000414', 'MI00311', '0000000006', '0000000411', 2025, 'S02', 1),
  ('0000000415', 'EK2019000415', 'MI00312', '0000000007', '0000000412', 2019, 'S01', 0);
INSERT INTO alm_stock (Codigo, CodSerie, Id_Almacen, Id_UndMed, Cantidad)
SELECT '000387', CONCAT('AQ', LPAD(n.seq, 6, '0')), '0000000001', '0000000002', 1
  FROM seq_301_to_310 n;

-- ---- Persons, properties and service connections, 1 to 300

INSERT INTO gen_personas (Id_Persona, Id_DocIdentidad, NumDocumento, Tipo_Personeria, ApePat, ApeMat, Nombres, RazSocial, Estado)
SELECT LPAD(n.seq, 10, '0'), '0000000001', LPAD(40000000 + n.seq * 37, 8, '0'), 'N',
       ELT(1 + n.seq % 10, 'QUISPE', 'MAMANI', 'FLORES', 'RODRIGUEZ', 'GARCIA', 'HUAMAN', 'CHAVEZ', 'RAMOS', 'TORRES', 'VARGAS'),
       ELT(1 + (n.seq DIV 10) % 8, 'SANCHEZ', 'DIAZ', 'CASTILLO', 'ROJAS', 'MENDOZA', 'CRUZ', 'GUTIERREZ', 'PEREZ'),
       ELT(1 + (n.seq DIV 3) % 12, 'ROSA', 'JUAN', 'MARIA', 'LUIS', 'CARMEN', 'JOSE', 'ANA', 'CARLOS', 'ELENA', 'JORGE',
           'LUCIA', 'PEDRO'),
       '', 1
  FROM seq_1_to_300 n;

INSERT INTO gen_predios (Id_Predio, Id_Ubigeo, Id_Sector, Id_Zona, Id_Manzana, Id_Calle, Lote, Sublote, Num_Princ, Num_Sec,
                         Referencia, Id_Ruta, Num_Pisos, Id_TConstruccion, Tipo_Predio, Estado_Habit, Piscina, Pozo,
                         Id_Propietario, Id_DocPropiedad, Id_TipoSuelo, Id_MatVereda, Longitud, Latitud, Anota, Estado)
SELECT LPAD(n.seq, 10, '0'), IF(n.seq <= 180, '150101', '150135'), IF(n.seq <= 180, 'S0001', 'S0002'),
       IF(n.seq <= 180, 'Z000000001', 'Z000000002'), IF(n.seq <= 180, 'M000000001', 'M000000002'),
       IF(n.seq <= 180, ELT(1 + n.seq % 2, 'V000000001', 'V000000002'), ELT(1 + n.seq % 2, 'V000000003', 'V000000004')),
       CAST(n.seq AS CHAR), '', CAST(100 + n.seq * 2 AS CHAR), '', '', IF(n.seq <= 180, '0000000001', '0000000002'),
       1 + n.seq % 3, '', '', 1, 0, 0, LPAD(n.seq, 10, '0'), '', '', '', 0, 0, '', 1
  FROM seq_1_to_300 n;

-- Every tenth connection is commercial, every seventh (not tenth) social;
-- every fifth has no sewer service; 20 is under VMA control.
INSERT INTO gen_suministros (Id_Suministro, Id_Medidor, Id_Predio, Id_Titular, Id_SucAtencion, Id_TipoCatTf, Id_CatTf,
                             Id_Tarifa, Id_UsoInmueb, Sujeto_VMA, FecInstala_Agua, FecInstala_Desg, FecInicio_Serv,
                             Id_User_Alta, Id_User_Baja, Fec_Baja_Serv, Id_MovBaja, Agua, Desag, Estado)
SELECT LPAD(n.seq, 8, '0'), LPAD(100 + n.seq, 10, '0'), LPAD(n.seq, 10, '0'), LPAD(n.seq, 10, '0'),
       IF(n.seq <= 180, 'S01', 'S02'),
       IF(n.seq % 10 = 0, '0000000002', '0000000001'),
       CASE WHEN n.seq % 10 = 0 THEN '0000000003' WHEN n.seq % 7 = 0 THEN '0000000002' ELSE '0000000001' END,
       CASE WHEN n.seq % 10 = 0 THEN '0000000003' WHEN n.seq % 7 = 0 THEN '0000000002' ELSE '0000000001' END,
       IF(n.seq % 10 = 0, '002003013', '001001009'), IF(n.seq = 20, 1, 0), '2024-03-01',
       IF(n.seq % 5 = 0, '1900-01-01', '2024-03-01'), '2024-03-01',
       'US000', '', '1900-01-01', '', 1, IF(n.seq % 5 = 0, 0, 1), 1
  FROM seq_1_to_300 n;

-- Last month's readings of every connection but the last ten (they take the
-- schedule's assigned volume).
INSERT INTO ope_medidas (Id_Registro, Id_Suministro, Id_Medidor, Id_Periodo, Med_Anterior, Med_Actual, Consumo,
                         Facturado, Id_User_Med, Fec_Medida, Hor_Medida)
SELECT LPAD(n.seq, 10, '0'), LPAD(n.seq, 8, '0'), LPAD(100 + n.seq, 10, '0'), @p0, n.seq * 10,
       n.seq * 10 + 3 + (n.seq * 7) % 29, 3 + (n.seq * 7) % 29, 0, 'US000', CAST(@d1 AS DATE) + INTERVAL 2 DAY, 600
  FROM seq_1_to_290 n;

-- ---- One case each: BOD record, instalment plan, executed reconnection

INSERT INTO gen_suministro_dbo_vma_hist (Id_Registro, Id_Suministro, Fec_Control, Valor_DBO, Cod_InfAnalisis, Estado) VALUES
  ('0000000001', '00000020', CAST(@d0 AS DATE) + INTERVAL 14 DAY, 650.000, 'INF-LAB-0001', 1);

INSERT INTO fac_fraccionamiento_cab (Id_Fraccionamiento, User_Registra, Fecha_Registro, Id_Suministro, Id_Solicitante,
                                     Justifica, Anotacion, PorcInte, Monto, Interes, GastAdm, Total, NumCuota,
                                     Monto_Cuota, Estado) VALUES
  ('0000000001', 'US000', CAST(@d0 AS DATE), '00000030', '0000000030', 'DEUDA ACUMULADA', '', 2.00, 150.000000,
   3.000000, 2.000000, 155.000000, 3, 51.666667, 1);
INSERT INTO fac_fraccionamiento_det (Id_Registro, Id_Fraccionamiento, NumCuota, Id_ProgCiclo, Monto, Saldo, Id_RegReciboDet) VALUES
  ('0000000001', '0000000001', 1, '0000000001', 51.666667, 51.666667, ''),
  ('0000000002', '0000000001', 2, '0000000002', 51.666667, 51.666667, ''),
  ('0000000003', '0000000001', 3, '', 51.666666, 51.666666, '');

INSERT INTO ope_orden_reconexion (Id_Suministro, Id_PrgCiclo, Id_OrdenReconx, Ejecutada, Cobrada) VALUES
  ('00000040', '0000000001', '0000000001', 1, 0);

-- ---- Countries, a legal person, suppliers and contact means

INSERT INTO snt_paises (Id_Pais, Cod_Sunat, Cod_Iso2, Cod_Iso3, Desc_Larga, Desc_Corta, Nacionalidad, Estado) VALUES
  ('0000000001', '9589', 'PE', 'PER', 'PERU', 'PERU', 'PERUANA', 1),
  ('0000000002', '9249', 'EC', 'ECU', 'ECUADOR', 'ECUADOR', 'ECUATORIANA', 1);
UPDATE gen_docident SET Id_Pais_Emision = '0000000001' WHERE Id_DocIdent IN ('0000000001', '0000000002');

INSERT INTO gen_personas (Id_Persona, Id_DocIdentidad, NumDocumento, Tipo_Personeria, ApePat, ApeMat, Nombres, RazSocial, Estado) VALUES
  ('0000000301', '0000000002', '20481234567', 'J', '', '', '', 'TRANSPORTES DEL NORTE S.A.C.', 1);

INSERT INTO gen_proveedores (Id_Proveedor, Id_DocIdent, NumDoc, RazonSocial, Direccion, Id_Ubigeo, Estado) VALUES
  ('0000000001', '0000000002', '20100047218', 'TUBERIAS Y CONEXIONES DEL PERU S.A.', 'AV. ARGENTINA 2415, LIMA', '', 1),
  ('0000000002', '0000000002', '20512345678', 'MEDIDORES ANDINOS S.A.C.', 'JR. HUALLAGA 330, LIMA', '', 1),
  ('0000000003', '0000000002', '20398765432', 'FERRETERIA EL PROGRESO E.I.R.L.', 'CAL. LOS PINOS 118, SAN MARTIN DE PORRES', '', 0);

-- The mobile and e-mail means are seeded (db/seed/25_atencion.sql).
INSERT INTO atc_medconatc_set (Id_Medio, Desc_Larga, Desc_Corta, Ancho_Max, Solo_Numero, pemitir_minusc, Estado) VALUES
  ('0000000003', 'TELEFONO FIJO', 'FIJO', 7, 1, 0, 1);

INSERT INTO atc_contactos (Id_Registro, Id_Tabla, Id_Vinculo, Descripcion, Id_MContac, Valor, Estado) VALUES
  ('0000000001', 'GEN12', '0000000001', 'CELULAR PERSONAL', '0000000001', '987654321', 1),
  ('0000000002', 'GEN12', '0000000001', 'CORREO PERSONAL', '0000000002', 'jperez@correo.pe', 1),
  ('0000000003', 'GEN07', '0000000001', 'VENTAS', '0000000002', 'ventas@tuberias.com.pe', 1),
  ('0000000004', 'GEN07', '0000000001', 'CENTRAL', '0000000003', '4251234', 1);

-- ---- Lots and sublots, the property-use tree and the service types

INSERT INTO cat_lotes (Id_Lote, Descripcion, Estado) VALUES
  ('0000000001', 'LOTE A - URB. LOS JARDINES', 1),
  ('0000000002', 'LOTE B - URB. SANTA ROSA', 1),
  ('0000000003', 'LOTE C - A.H. EL PROGRESO', 0);
INSERT INTO cat_sublote (Id_SubLote, Id_Lote, Descripcion, Estado) VALUES
  ('0000000001', '0000000001', 'SUBLOTE A1 - MZ. A A LA D', 1),
  ('0000000002', '0000000001', 'SUBLOTE A2 - MZ. E A LA H', 1),
  ('0000000003', '0000000001', 'SUBLOTE A3 - PARQUE CENTRAL', 0),
  ('0000000004', '0000000002', 'SUBLOTE B1 - AV. PRINCIPAL', 1),
  ('0000000005', '0000000002', 'SUBLOTE B2 - CALLES INTERIORES', 1),
  ('0000000006', '0000000003', 'SUBLOTE C1 - ZONA ALTA', 1);

-- A type's key is its class's key and a code of its own, a use's key its
-- type's key and a code of its own; types and uses share one counter.
INSERT INTO cat_usopredio (Id_Registro, Descripcion, Tipo, Estado) VALUES
  ('001', 'DOMESTICO', 'C', 1),
  ('002', 'COMERCIAL', 'C', 1),
  ('003', 'INDUSTRIAL', 'C', 1),
  ('004', 'ESTATAL', 'C', 1),
  ('005', 'SOCIAL', 'C', 1),
  ('001001', 'VIVIENDA UNIFAMILIAR', 'T', 1),
  ('001002', 'VIVIENDA MULTIFAMILIAR', 'T', 1),
  ('002003', 'COMERCIO MENOR', 'T', 1),
  ('002004', 'COMERCIO MAYOR', 'T', 1),
  ('003005', 'INDUSTRIA LIGERA', 'T', 1),
  ('004006', 'INSTITUCION PUBLICA', 'T', 1),
  ('005007', 'ASISTENCIA SOCIAL', 'T', 1),
  ('001008', 'VIVIENDA RURAL', 'T', 0),
  ('001001009', 'CASA HABITACION', 'U', 1),
  ('001001010', 'CASA HUERTA', 'U', 1),
  ('001002011', 'DEPARTAMENTO', 'U', 1),
  ('001002012', 'QUINTA', 'U', 1),
  ('002003013', 'BODEGA', 'U', 1),
  ('002003014', 'FARMACIA', 'U', 1),
  ('002004015', 'SUPERMERCADO', 'U', 1),
  ('003005016', 'TALLER', 'U', 1),
  ('003005017', 'PANADERIA', 'U', 1),
  ('004006018', 'COLEGIO', 'U', 1),
  ('004006019', 'POSTA MEDICA', 'U', 1),
  ('005007020', 'COMEDOR POPULAR', 'U', 1),
  ('002003021', 'LIBRERIA', 'U', 0);

INSERT INTO cat_tservic (Id_TServic, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', 'AGUA POTABLE', 'AGUA', 1),
  ('0000000002', 'ALCANTARILLADO', 'DESAGUE', 1),
  ('0000000003', 'AGUA POTABLE Y ALCANTARILLADO', 'AGUA+DESAG', 1),
  ('0000000004', 'CONEXION TEMPORAL DE OBRA', 'TEMPORAL', 0);

-- ---- Supply schedules and reservoirs

INSERT INTO cat_horabast (Id_Horario, Descripcion, Mn_HorIni, Mn_HorFin, Td_HorIni, Td_HorFin, Nc_HorIni, Nc_HorFin, Estado) VALUES
  ('0000000001', 'ABASTECIMIENTO CONTINUO', 0, 720, 720, 1080, 1080, 1439, 1),
  ('0000000002', 'HORARIO PARTIDO ZONA ALTA', 360, 600, 780, 990, 0, 0, 1),
  ('0000000003', 'HORARIO DE ESTIAJE', 300, 480, 0, 0, 1140, 1260, 0);
INSERT INTO cat_reservorios (Id_Reservorio, Desc_Larga, Desc_Corta, Direccion, Id_Ubigeo, Anotacion, Capacidad, Estado) VALUES
  ('0000000001', 'RESERVORIO CERRO SAN CRISTOBAL', 'R. SAN CRISTOBAL', 'CERRO SAN CRISTOBAL S/N', '150101',
   'ABASTECE AL CERCADO', 2500.00, 1),
  ('0000000002', 'RESERVORIO ELEVADO PALAO', 'R. PALAO', 'AV. PALAO CDRA. 4', '150135', '', 850.50, 1),
  ('0000000003', 'RESERVORIO ANTIGUO CONDEVILLA', 'R. CONDEVILLA', 'JR. LOS OLIVOS 210', '150135',
   'FUERA DE SERVICIO DESDE 2024', 0.00, 0);

-- ---- The labour catalogues the staff register and its contracts choose
-- from (the tax authority's codes); without them no staff member, and so no
-- user linked to one, can be registered

INSERT INTO snt_estadocivil (Id_EstadoCivil, Cod_Sunat, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', '1', 'SOLTERO(A)', 'SOLTERO', 1),
  ('0000000002', '2', 'CASADO(A)', 'CASADO', 1),
  ('0000000003', '3', 'VIUDO(A)', 'VIUDO', 1),
  ('0000000004', '4', 'DIVORCIADO(A)', 'DIVORCIADO', 1),
  ('0000000005', '5', 'CONVIVIENTE', 'CONVIVIENTE', 1);

INSERT INTO rhs_snt_tipocontrato (Id_Contrato, Cod_Sunat, Desc_Larga, Desc_Corta, Tipo_Plazo, Estado) VALUES
  ('0000000001', '01', 'A PLAZO INDETERMINADO', 'INDETERMINADO', 'I', 1),
  ('0000000002', '02', 'A TIEMPO PARCIAL', 'TIEMPO PARCIAL', 'I', 1),
  ('0000000003', '09', 'PARA OBRA DETERMINADA O SERVICIO ESPECIFICO', 'OBRA O SERVICIO', 'F', 1);

INSERT INTO rhs_snt_reglaboral (Id_Regimen, Cod_Sunat, Desc_Larga, Desc_Corta, Ambito, Base_Legal, Jornada_Maxima,
                                Vacaciones_Dias, Afecto_Essalud, Afecto_Afp_Onp, Cts, Gratif, Porc_Gratif, Estado) VALUES
  ('0000000001', '01', 'REGIMEN LABORAL PRIVADO', 'PRIVADO', 'PRIVADO', 'D.LEG. 728', 48, 30, 1, 1, 1, 1, 100.00, 1),
  ('0000000002', '02', 'REGIMEN LABORAL PUBLICO', 'PUBLICO', 'PUBLICO', 'D.LEG. 276', 48, 30, 1, 1, 0, 1, 100.00, 1);

INSERT INTO rhs_snt_tipovinculo (Id_Vinculo, Cod_Sunat, Desc_Larga, Desc_Corta, Base_Legal, Ambito, Afecto_Planilla,
                                 Afecto_Essalud, Afecto_Afp_Onp, Estado) VALUES
  ('0000000001', '01', 'TRABAJADOR DEPENDIENTE', 'DEPENDIENTE', 'D.LEG. 728', 'PRIVADO', 1, 1, 1, 1),
  ('0000000002', '02', 'PRESTADOR DE SERVICIOS', 'PRESTADOR', 'CODIGO CIVIL', 'PRIVADO', 0, 0, 0, 1);

INSERT INTO rhs_snt_tipotrabajador (Id_TipoTrab, Cod_Sunat, Desc_Larga, Desc_Corta, Aplica_Plane, Aplica_Sunafil, Estado) VALUES
  ('0000000001', '21', 'EMPLEADO', 'EMPLEADO', 1, 1, 1),
  ('0000000002', '20', 'OBRERO', 'OBRERO', 1, 1, 1);

-- ---- Kinds of attached files, and two workstations (neither is this computer)

INSERT INTO gen_extenc_archivos (Id_TArchivo, Descripcion, Extencion, Estado) VALUES
  ('0000000001', 'DOCUMENTO PDF', 'PDF', 1),
  ('0000000002', 'IMAGEN JPG', 'JPG', 1),
  ('0000000003', 'HOJA DE CALCULO', 'XLSX', 1);

INSERT INTO seg_estaciones (Id_Estacion, Descripcion, serial_hdd, FecRegistro, Anota_Registrador, Nombre_Responsable,
                            Estado) VALUES
  ('0000000001', 'CAJA SEDE PRINCIPAL', 'DEMO-CAJA-0001', @d0, 'VENTANILLA DE COBRANZA', 'ROSA MAMANI SANCHEZ', 1),
  ('0000000002', 'ATENCION SUCURSAL NORTE', 'DEMO-ATC-0002', @d0, 'MODULO DE ATENCION', 'LUIS QUISPE DIAZ', 0);

-- ---- The key registry hands out keys after these

UPDATE prg_tablas t
  JOIN (SELECT 'GEN03' AS c, 2 AS v UNION ALL SELECT 'GEN11', 300 UNION ALL SELECT 'GEN12', 301
        UNION ALL SELECT 'GEN16', 300 UNION ALL SELECT 'CAT00', 21 UNION ALL SELECT 'CAT30', 4
        UNION ALL SELECT 'CAT31', 2 UNION ALL SELECT 'CAT32', 2 UNION ALL SELECT 'CAT33', 3 UNION ALL SELECT 'CAT35', 2
        UNION ALL SELECT 'CAT36', 2 UNION ALL SELECT 'CAT37', 2 UNION ALL SELECT 'CAT01', 3 UNION ALL SELECT 'CAT03', 3
        UNION ALL SELECT 'CAT04', 2 UNION ALL SELECT 'CAT05', 2 UNION ALL SELECT 'CAT06', 2 UNION ALL SELECT 'CAT07', 4
        UNION ALL SELECT 'CAT39', 415 UNION ALL SELECT 'ALM02', 2 UNION ALL SELECT 'ALM05', 2 UNION ALL SELECT 'ALM06', 387
        UNION ALL SELECT 'FAC01', 1 UNION ALL SELECT 'FAC02', 2 UNION ALL SELECT 'FAC03', 8 UNION ALL SELECT 'FAC04', 1
        UNION ALL SELECT 'FAC05', 2 UNION ALL SELECT 'FAC06', 3 UNION ALL SELECT 'FAC07', 3 UNION ALL SELECT 'FAC08', 3
        UNION ALL SELECT 'FAC09', 6 UNION ALL SELECT 'FAC12', 18 UNION ALL SELECT 'CTB01', 1
        UNION ALL SELECT 'CTB04', 2 UNION ALL SELECT 'OPE05', 2
        UNION ALL SELECT 'GEN07', 3 UNION ALL SELECT 'ATC03', 4
        UNION ALL SELECT 'CAT40', 3 UNION ALL SELECT 'CAT41', 6 UNION ALL SELECT 'CAT13', 5
        UNION ALL SELECT 'CAT14', 21 UNION ALL SELECT 'CAT11', 4 UNION ALL SELECT 'SEG03', 2) k ON k.c = t.Id_Tabla
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);
