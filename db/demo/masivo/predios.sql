-- A large property register for the property benchmark (never loaded by
-- scripts/db demo): @N properties of one covered district, on 2,000 streets
-- of 1,000 blocks, owned by 100,000 persons. One property, one owner and one
-- street carry texts no other has (9X9, ZQWERTY, ZQVIA), for the rare
-- searches. Statements end with ";" at the end of a line; @N is replaced by
-- the benchmark.
INSERT INTO gen_ubigeo (Id_Ubigeo, Descripcion, Tipo, Cobertura) VALUES
('88', 'DEPARTAMENTO MASIVO', 'DP', 0), ('8899', 'PROVINCIA MASIVA', 'PV', 0), ('889901', 'DISTRITO MASIVO', 'DT', 1);
INSERT INTO gen_docident (Id_DocIdent, Desc_Larga, Desc_Corta, Ancho_Numeracion, Id_Pais_Emision, Pers_Natural, Pers_Juridica, Estado)
VALUES ('BDOC000001', 'DOCUMENTO NACIONAL DE IDENTIDAD', 'DNI', 8, '', 1, 1, 1);
INSERT INTO snt_vias (Id_Via, Cod_Sunat, Desc_Larga, Desc_Corta, Estado) VALUES
('BVIA000001', '01', 'AVENIDA', 'AV.', 1), ('BVIA000002', '02', 'JIRON', 'JR.', 1), ('BVIA000003', '03', 'CALLE', 'CA.', 1);
INSERT INTO snt_zonas (Id_Zona, Cod_Sunat, Desc_Larga, Desc_Corta, Estado) VALUES
('BZTP000001', '01', 'URBANIZACION', 'URB.', 1), ('BZTP000002', '04', 'ASENTAMIENTO HUMANO', 'AA.HH.', 1);
INSERT INTO cat_sectores (Id_Sector, Id_Ubigeo, Cod_Sector, Desc_Larga, Desc_Corta, Estado) VALUES
('BS001', '889901', '01', 'SECTOR MASIVO', 'MASIVO', 1);
INSERT INTO cat_zonas (Id_Zona, Cod_Zona, Id_Tipo, Id_Sector, Descripcion, Estado)
SELECT CONCAT('BZ', LPAD(seq, 8, '0')), LPAD(seq, 3, '0'), IF(seq % 3 = 0, 'BZTP000002', 'BZTP000001'), 'BS001',
       CONCAT(ELT(1 + seq % 10, 'LOS JARDINES', 'VILLA EL SOL', 'SANTA ROSA', 'SAN JUAN', 'LAS FLORES', 'EL PARAISO',
                  'NUEVA ESPERANZA', 'LOS OLIVOS', 'SAN MARTIN', 'LA VICTORIA'), ' ', seq), 1
  FROM seq_1_to_200;
INSERT INTO cat_manzanas (Id_Manzana, Cod_Manzana, Id_Zona, Descripcion, Estado)
SELECT CONCAT('BM', LPAD(seq, 8, '0')), LPAD(seq, 4, '0'), CONCAT('BZ', LPAD(1 + seq % 200, 8, '0')),
       CONCAT('MANZANA ', seq), 1
  FROM seq_1_to_1000;
INSERT INTO cat_vias (Id_Via, Id_Tipo, Id_Manzana, Descripcion, Estado)
SELECT CONCAT('BV', LPAD(seq, 8, '0')), ELT(1 + seq % 3, 'BVIA000001', 'BVIA000002', 'BVIA000003'),
       CONCAT('BM', LPAD(1 + seq % 1000, 8, '0')),
       IF(seq = 2000, 'ZQVIA',
          CONCAT(ELT(1 + seq % 8, 'LOS', 'LAS', 'EL', 'LA', 'SAN', 'SANTA', 'JOSE', 'MARISCAL'), ' ',
                 ELT(1 + (seq DIV 8) % 25, 'ALAMOS', 'PINOS', 'CEDROS', 'ROSAS', 'GARDENIAS', 'BEGONIAS', 'MARTIR', 'OLAYA',
                     'CASTILLA', 'GRAU', 'BOLOGNESI', 'TUPAC AMARU', 'MIRAFLORES', 'INDEPENDENCIA', 'LIBERTAD', 'PROGRESO',
                     'UNION', 'ARICA', 'TACNA', 'PIURA', 'CUSCO', 'HUASCAR', 'ATAHUALPA', 'SUCRE', 'BOLIVAR'), ' ', seq)), 1
  FROM seq_1_to_2000;
INSERT INTO gen_personas (Id_Persona, Id_DocIdentidad, NumDocumento, Tipo_Personeria, ApePat, ApeMat, Nombres, RazSocial, Estado)
SELECT CONCAT('BP', LPAD(seq, 8, '0')), 'BDOC000001', LPAD(10000000 + seq, 8, '0'), IF(seq % 50 = 0 AND seq < 100000, 'J', 'N'),
       IF(seq = 100000, 'ZQWERTY',
          ELT(1 + seq % 12, 'QUISPE', 'MAMANI', 'FLORES', 'RODRIGUEZ', 'GARCIA', 'HUAMAN', 'CHAVEZ', 'RAMOS', 'TORRES',
              'VARGAS', 'SANCHEZ', 'DIAZ')),
       ELT(1 + (seq DIV 12) % 10, 'SANCHEZ', 'DIAZ', 'CASTILLO', 'ROJAS', 'MENDOZA', 'CRUZ', 'GUTIERREZ', 'PEREZ', 'LOPEZ', 'RUIZ'),
       ELT(1 + (seq DIV 120) % 14, 'ROSA', 'JUAN', 'MARIA', 'LUIS', 'CARMEN', 'JOSE', 'ANA', 'CARLOS', 'ELENA', 'JORGE',
           'LUCIA', 'PEDRO', 'SOFIA', 'MIGUEL'),
       IF(seq % 50 = 0 AND seq < 100000, CONCAT('EMPRESA ', seq, ' SAC'), ''), 1
  FROM seq_1_to_100000;
INSERT INTO gen_predios (Id_Predio, Id_Ubigeo, Id_Sector, Id_Zona, Id_Manzana, Id_Calle, Lote, Sublote, Num_Princ, Num_Sec,
                         Referencia, Id_Ruta, Num_Pisos, Id_TConstruccion, Tipo_Predio, Estado_Habit, Piscina, Pozo,
                         Id_Propietario, Id_DocPropiedad, Id_TipoSuelo, Id_MatVereda, Longitud, Latitud, Anota, Estado)
SELECT IF(seq = 250000, '0009X90001', LPAD(seq, 10, '0')), '889901', 'BS001',
       CONCAT('BZ', LPAD(1 + ((seq % 1999) % 1000) % 200, 8, '0')), CONCAT('BM', LPAD(1 + (seq % 1999) % 1000, 8, '0')),
       CONCAT('BV', LPAD(IF(seq = 300000, 2000, 1 + seq % 1999), 8, '0')),
       '', '', CAST(1 + seq % 997 AS CHAR), IF(seq % 4 = 0, 'A', ''), '', '', 1 + seq % 3, '', ELT(1 + seq % 3, 'TR', 'EC', 'CT'),
       seq % 2, 0, 0, CONCAT('BP', LPAD(IF(seq = 400000, 100000, 1 + seq % 99999), 8, '0')), '', '', '',
       -77.0 - (seq % 1000) / 10000, -12.0 - (seq % 1000) / 10000, '', 1
  FROM seq_1_to_@N;
